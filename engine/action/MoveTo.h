#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the target from wherever it is when started to a fixed position.
class MoveTo : public ActionInterval {
  public:
    static RefPtr<MoveTo> create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 _start;
    Vec2 _end;
};

}  // namespace engine
