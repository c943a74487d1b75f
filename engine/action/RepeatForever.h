#pragma once

#include "engine/action/Action.h"
#include "engine/action/FiniteTimeAction.h"

namespace engine {

// Plays a finite action over and over until stopped. The part of a frame left when a round
// ends goes into the next round, so rounds keep their length whatever the frame times.
class RepeatForever : public Action {
  public:
    // Null when the action is null or not finite.
    static RefPtr<RepeatForever> create(Action* action);
    bool initWithAction(Action* action);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

    FiniteTimeAction* getInnerAction() const { return _inner; }

  private:
    RefPtr<FiniteTimeAction> _inner;
    double _time = 0.0;  // time into the current round
    bool _firstTick = true;
    bool _active = false;
    unsigned _run = 0;  // bumped on every start, to notice restarts from inside a round
};

}  // namespace engine
