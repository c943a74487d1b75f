#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/FiniteTimeAction.h"

namespace engine {

// Plays a finite action a number of times in a row, restarting it from the target's state at
// each round. Rounds a long frame skips over are still played out, so the action runs
// exactly `times` times.
class Repeat : public ActionInterval {
  public:
    // Null when the action is null or not finite.
    static RefPtr<Repeat> create(Action* action, unsigned times);
    bool initWithAction(Action* action, unsigned times);

    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned getTimes() const { return _times; }

  private:
    // False when the round stopped or restarted us.
    bool finishRound(unsigned run);

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 0;
    float _round = 0.f;    // one round's length
    unsigned _done = 0;    // rounds finished in this run
    bool _active = false;  // the inner action is started and not stopped
    unsigned _run = 0;     // bumped on every start, to notice restarts from inside a round
};

}  // namespace engine
