#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Turns the target to an angle in degrees (clockwise) along the shorter way round, and ends
// on exactly that angle.
class RotateTo : public ActionInterval {
  public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float _start = 0.f;
    float _end = 0.f;
};

}  // namespace engine
