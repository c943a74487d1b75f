#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Starts at full speed along a quarter sine wave and slows to a stop.
class EaseSineOut : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseSineOut> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
