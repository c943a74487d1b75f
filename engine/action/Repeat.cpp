/*
 * Maps its own progress onto rounds of one inner action: update turns t into seconds, plays out
 * each round that time has passed through finishRound, then gives the round in progress its share.
 * The inner action is started at the beginning of a round and stopped at its end, and _active
 * keeps those calls paired.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

namespace engine {

RefPtr<Repeat> Repeat::create(Action* action, unsigned times) {
    return createWith(&Repeat::initWithAction, action, times);
}

bool Repeat::initWithAction(Action* action, unsigned times) {
    auto* finite = dynamic_cast<FiniteTimeAction*>(action);
    if (!finite) {
        return false;
    }
    _inner = finite;
    _times = times;
    // A negative length counts as zero; rounds of no length are all played within one update.
    _round = std::max(finite->getDuration(), 0.f);
    return ActionInterval::initWithDuration(_round * static_cast<float>(times));
}

RefPtr<Action> Repeat::clone() const {
    return Repeat::create(_inner->clone(), _times);
}

RefPtr<Action> Repeat::reverse() const {
    RefPtr<Action> back = _inner->reverse();
    return back ? Repeat::create(back, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _done = 0;
    _active = false;
    ++_run;
}

void Repeat::stop() {
    if (_active) {
        _active = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

bool Repeat::finishRound(unsigned run) {
    if (!_active) {
        _inner->startWithTarget(_target);
        _active = true;
    }
    _inner->update(1.f);
    // The inner action may have stopped or restarted us; _active and _done then belong to another
    // run and must be left alone.
    if (run != _run || !_target) {
        return false;
    }
    _active = false;
    _inner->stop();
    ++_done;
    return true;
}

void Repeat::update(float t) {
    if (!_target) {
        return;
    }
    const unsigned run = _run;
    const bool moment = _round <= 0.f;
    const float time = t * _round * static_cast<float>(_times);
    while (_done < _times &&
           (moment || time >= _round * static_cast<float>(_done + 1) - TIME_SLACK)) {
        if (_done + 1 == _times && t != 1.f && !moment) {
            break;  // the last round ends with us; past the end an eased curve overshoots
        }
        if (!finishRound(run)) {
            return;
        }
    }
    if (_done < _times && !moment) {
        if (!_active) {
            _inner->startWithTarget(_target);
            _active = true;
            if (run != _run || !_target) {
                return;
            }
        }
        const float start = _round * static_cast<float>(_done);
        // Four rounds of 0.5 s at t 0.6 give time 1.2: two rounds finish, and the third gets (1.2
        // - 1.0) / 0.5 = 0.4.
        float local = (time - start) / _round;
        if (local < 0.f && time > start - TIME_SLACK) {
            local = 0.f;  // just entered; do not step back by the slack
        }
        _inner->update(local);
    }
}

}  // namespace engine
