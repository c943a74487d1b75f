#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// A finite action that spreads update(0..1) over its duration.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float seconds);

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(_elapsed); }

  protected:
    double _elapsed = 0.0;
    bool _firstTick = true;
    bool _done = false;
};

}  // namespace engine
