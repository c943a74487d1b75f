/*
 * Drives one inner action from step, which adds up frame time, finishes and restarts the inner
 * action for each full round, then shows the remainder as progress. Inner calls can stop or
 * restart this action, so step checks the run number and the target before going on with its loop.
 */
#include "engine/action/RepeatForever.h"

namespace engine {

RefPtr<RepeatForever> RepeatForever::create(Action* action) {
    return createWith(&RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(Action* action) {
    auto* finite = dynamic_cast<FiniteTimeAction*>(action);
    if (!finite) {
        return false;
    }
    _inner = finite;
    return true;
}

RefPtr<Action> RepeatForever::clone() const {
    return RepeatForever::create(_inner->clone());
}

RefPtr<Action> RepeatForever::reverse() const {
    RefPtr<Action> back = _inner->reverse();
    return back ? RepeatForever::create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++_run;
    _time = 0.0;
    _firstTick = true;
    // Set before the inner start, so that a stop coming from inside it still reaches the inner
    // action.
    _active = true;
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_active) {
        _active = false;
        _inner->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) {
        return;
    }
    const unsigned run = _run;
    if (_firstTick) {
        // Like any timed action: the first frame shows the start, time runs from the next.
        _firstTick = false;
    } else {
        _time += dt;
    }
    const float round = _inner->getDuration();
    // A round of no length would never let the frame end; play one per frame instead.
    const bool moment = round <= FiniteTimeAction::TIME_SLACK;
    while (moment || _time + FiniteTimeAction::TIME_SLACK >= round) {
        _inner->update(1.f);
        if (run != _run || !_target) {
            return;
        }
        _inner->stop();
        _inner->startWithTarget(_target);
        if (run != _run || !_target) {
            return;
        }
        if (moment) {
            return;
        }
        // With 0.5 s rounds, a time of 1.2 s finishes two and leaves 0.2, shown as 0.4; a round
        // ended within the slack leaves zero, not a negative time.
        _time = _time > round ? _time - round : 0.0;
    }
    _inner->update(static_cast<float>(_time / round));
}

}  // namespace engine
