#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/BezierCurve.h"

namespace engine {

// Moves the target along a cubic Bézier path given in its parent's space, from where it is
// when started to the curve's end, landing exactly there.
class BezierTo : public ActionInterval {
  public:
    static RefPtr<BezierTo> create(float duration, const BezierCurve& curve);
    bool initWithDuration(float duration, const BezierCurve& curve);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    BezierCurve _curve;
    Vec2 _start;
};

}  // namespace engine
