#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Speeds up and slows down along half a sine wave.
class EaseSineInOut : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseSineInOut> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
