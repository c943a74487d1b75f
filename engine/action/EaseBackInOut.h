#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Pulls back at the start and overshoots at the end, each by about 10%.
class EaseBackInOut : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseBackInOut> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
