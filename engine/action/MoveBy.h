#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the target by an offset. Moves made meanwhile by other actions or code are kept:
// the offset is added on top of them, so several relative moves on one node add up.
class MoveBy : public ActionInterval {
  public:
    static RefPtr<MoveBy> create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace engine
