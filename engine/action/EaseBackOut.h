#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Rushes past the end by about 10% and settles back onto it.
class EaseBackOut : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseBackOut> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
