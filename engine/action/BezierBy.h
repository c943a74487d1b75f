#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/BezierCurve.h"

namespace engine {

// Moves the target along a cubic Bézier path whose points are offsets from the start. Like
// MoveBy, moves made meanwhile by others are kept.
class BezierBy : public ActionInterval {
  public:
    static RefPtr<BezierBy> create(float duration, const BezierCurve& curve);
    bool initWithDuration(float duration, const BezierCurve& curve);

    RefPtr<Action> clone() const override;
    // The same path walked back from its end.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    BezierCurve _curve;
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
