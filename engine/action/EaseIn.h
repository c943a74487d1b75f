#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Progress to the power `rate`: starts slowly, ends fast.
class EaseIn : public EaseRateAction {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseIn> create(Action* action, float rate);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
