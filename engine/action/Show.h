/*
 * An instant action that adds no state of its own, so a clone is simply a new instance.
 */
#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
  public:
    static RefPtr<Show> create();

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void update(float t) override;
};

}  // namespace engine
