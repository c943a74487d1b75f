#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Bounces off the start a few times, higher each time, before leaving it.
class EaseBounceIn : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseBounceIn> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
