#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action with a length in seconds.
class FiniteTimeAction : public Action {
  public:
    // Frame times in float add up a hair short of round durations (60 steps of 1/60 s fall
    // short of 1 s); a point in time this close counts as reached.
    static constexpr float TIME_SLACK = 1e-5f;

    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }

  protected:
    float _duration = 0.f;
};

}  // namespace engine
