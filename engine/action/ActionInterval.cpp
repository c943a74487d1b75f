#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <limits>

namespace engine {

bool ActionInterval::initWithDuration(float seconds) {
    // A zero duration would divide by zero; it still completes in one step.
    _duration = seconds > std::numeric_limits<float>::epsilon()
                    ? seconds
                    : std::numeric_limits<float>::epsilon();
    _elapsed = 0.0;
    _firstTick = true;
    _done = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _firstTick = true;
    _done = false;
}

bool ActionInterval::isDone() const {
    return _done;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        // The first frame applies the start value; time counts from the next one.
        _firstTick = false;
        _elapsed = 0.0;
    } else {
        _elapsed += dt;
    }
    _done = _elapsed + TIME_SLACK >= _duration;
    update(_done ? 1.f : std::clamp(static_cast<float>(_elapsed / _duration), 0.f, 1.f));
}

}  // namespace engine
