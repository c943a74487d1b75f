#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Starts slowly along a quarter sine wave and ends at full speed.
class EaseSineIn : public ActionEase {
  public:
    // Null when the action is null or not a timed one.
    static RefPtr<EaseSineIn> create(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float ease(float t) const override;
};

}  // namespace engine
