#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// The mirror of EaseIn: starts fast, slows to the end.
class EaseOut : public EaseRateAction {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseOut> create(Action* action, float rate);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
