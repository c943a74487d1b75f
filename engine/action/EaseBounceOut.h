#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Drops onto the end and bounces on it, lower each time, like a ball.
class EaseBounceOut : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseBounceOut> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
