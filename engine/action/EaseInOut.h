#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// EaseIn for the first half, EaseOut for the second.
class EaseInOut : public EaseRateAction {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseInOut> create(Action* action, float rate);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
