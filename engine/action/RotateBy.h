#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees (clockwise) from its angle when started.
class RotateBy : public ActionInterval {
  public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float _angle = 0.f;
    float _start = 0.f;
};

}  // namespace engine
