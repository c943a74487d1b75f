/*
 * Plays its parts along one time line: update turns t into seconds, steps back when time has
 * fallen before the current part, finishes the parts time has passed, and gives the one it lands
 * in its local progress. _current, _active and _reached carry the position between updates, and
 * the run number lets update leave when a part stops or restarts the sequence.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

bool Sequence::initWithActions(const std::vector<Action*>& actions) {
    _ends.clear();
    if (!takeParts(actions)) {
        return false;
    }
    float total = 0.f;
    for (const auto& action : _actions) {
        total += std::max(action->getDuration(), 0.f);
        // Parts of 1, 0 and 2 s give ends 1, 1 and 3, so the instant falls due together with the
        // end of the first part.
        _ends.push_back(total);
    }
    _total = total;
    return ActionInterval::initWithDuration(total);
}

RefPtr<Action> Sequence::clone() const {
    return Sequence::create(cloneParts());
}

RefPtr<Action> Sequence::reverse() const {
    auto reversed = reverseParts(true);
    return reversed ? Sequence::create(*reversed) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _active = false;
    _reached = 0;
    ++_run;
}

void Sequence::stop() {
    if (_active && _current < _actions.size()) {
        _active = false;
        _actions[_current]->stop();
    }
    ActionInterval::stop();
}

void Sequence::enter(std::size_t i) {
    if (i >= _reached) {
        _actions[i]->startWithTarget(_target);
        _reached = i + 1;
    } else {
        // A second start would take the already changed target as the starting state.
        _actions[i]->setTarget(_target);
    }
    _active = true;
}

bool Sequence::finish(std::size_t i, unsigned run) {
    if (isMoment(i)) {
        // An instant happens once per run, even if the curve passes it again.
        if (i < _reached) {
            return true;
        }
        _actions[i]->startWithTarget(_target);
        _reached = i + 1;
    } else if (!_active) {
        enter(i);
    }
    _active = true;
    _actions[i]->update(1.f);
    if (run != _run || !_target) {
        return false;
    }
    _active = false;
    _actions[i]->stop();
    return true;
}

void Sequence::update(float t) {
    if (!_target) {
        return;
    }
    const unsigned run = _run;
    const float time = t * _total;
    const std::size_t count = _actions.size();

    // An eased curve can turn back into an earlier part.
    while (_current > 0 && time < startOf(_current) - TIME_SLACK) {
        if (_active && _current < count) {
            _active = false;
            // Puts the part being left back to its beginning, so no partial effect stays when an
            // earlier part takes over.
            _actions[_current]->update(0.f);
            _actions[_current]->stop();
        }
        --_current;
        if (!isMoment(_current)) {
            enter(_current);
        }
    }

    while (_current < count && time >= _ends[_current] - TIME_SLACK) {
        if (_current + 1 == count && t != 1.f && !isMoment(_current)) {
            break;  // the last part ends with us; past the end an eased curve overshoots
        }
        if (!finish(_current, run)) {
            return;
        }
        ++_current;
    }

    if (_current < count && !isMoment(_current)) {
        if (!_active) {
            enter(_current);
        }
        const float start = startOf(_current);
        // With parts of 1 and 2 s, t 0.5 gives time 1.5 and the second part gets (1.5 - 1) / 2 =
        // 0.25.
        float local = (time - start) / _actions[_current]->getDuration();
        if (local < 0.f && time > start - TIME_SLACK) {
            local = 0.f;  // just entered; do not step back by the slack
        }
        _actions[_current]->update(local);
    }
}

}  // namespace engine
