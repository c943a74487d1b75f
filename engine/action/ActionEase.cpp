/*
 * Wraps a timed action and forwards start, stop and progress to it, bending the progress through
 * ease() on the way.
 */
#include "engine/action/ActionEase.h"

namespace engine {

bool ActionEase::initWithAction(Action* action) {
    auto* interval = dynamic_cast<ActionInterval*>(action);
    if (!interval) {
        return false;
    }
    _inner = interval;
    // The wrapper keeps the time; the inner action gets update() but no step().
    return ActionInterval::initWithDuration(interval->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    _inner->update(t == 0.f || t == 1.f ? t : ease(t));
}

bool EaseRateAction::initWithAction(Action* action, float rate) {
    if (!ActionEase::initWithAction(action)) {
        return false;
    }
    _rate = rate;
    return true;
}

}  // namespace engine
