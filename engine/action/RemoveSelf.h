#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInstant.h"

namespace engine {

// Takes the target out of its parent with clean-up, which also stops its other actions.
// Nothing follows it in a sequence, and it has no reverse.
class RemoveSelf : public ActionInstant {
  public:
    static RefPtr<RemoveSelf> create();

    RefPtr<Action> clone() const override;
    void update(float t) override;
};

}  // namespace engine
