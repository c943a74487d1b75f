#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Starts by pulling back a little (about 10% of the way), then speeds to the end.
class EaseBackIn : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseBackIn> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
