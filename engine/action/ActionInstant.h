#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// A finite action that does its whole change at once.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float dt) override;

  protected:
    bool _done = false;
};

}  // namespace engine
