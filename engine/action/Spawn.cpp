/*
 * Runs its parts on one clock: a start starts them in turn, and update gives each unfinished part
 * progress on its own length until it ends. _ended records which parts have been stopped, so that
 * stop reaches just the rest, and the run number shows when a part has restarted the whole, in
 * which case the loops leave at once.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

bool Spawn::initWithActions(const std::vector<Action*>& actions) {
    if (!takeParts(actions)) {
        return false;
    }
    float total = 0.f;
    for (const auto& action : _actions) {
        total = std::max(total, action->getDuration());
    }
    _total = total;
    _ended.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(total);
}

RefPtr<Action> Spawn::clone() const {
    return Spawn::create(cloneParts());
}

RefPtr<Action> Spawn::reverse() const {
    auto reversed = reverseParts(false);
    return reversed ? Spawn::create(*reversed) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++_run;
    const unsigned run = _run;
    _ended.assign(_actions.size(), false);
    for (const auto& action : _actions) {
        action->startWithTarget(target);
        if (run != _run) {
            return;
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_ended[i]) {
            // Marked first, so that a stop called again from inside the part's own stop skips it.
            _ended[i] = true;
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!_target) {
        return;
    }
    const unsigned run = _run;
    const float time = t * _total;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_ended[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i];
        const float duration = action->getDuration();
        if (duration > 0.f && duration >= _total) {
            // The longest parts follow our own progress, overshoot of eased curves included.
            action->update(t);
        } else if (time >= duration - TIME_SLACK) {
            // An instant gets here already at t 0.
            action->update(1.f);
            if (run != _run || !_target) {
                return;
            }
            _ended[i] = true;
            action->stop();
        } else if (duration > 0.f) {
            // With parts of 1 and 2 s at t 0.25, time is 0.5: the short part gets 0.5, the long
            // one 0.25.
            action->update(time / duration);
        }
        if (run != _run || !_target) {
            return;
        }
    }
}

}  // namespace engine
