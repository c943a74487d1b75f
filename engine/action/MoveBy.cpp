/*
 * Moves by tracking a base point and the position it last set; a difference found at the next
 * update is another mover's work and shifts the base.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
    return createWith(&MoveBy::initWithDuration, duration, delta);
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _delta = delta;
    return true;
}

RefPtr<Action> MoveBy::clone() const {
    return MoveBy::create(_duration, _delta);
}

RefPtr<Action> MoveBy::reverse() const {
    return MoveBy::create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) {
        return;
    }
    // Carry over whatever else moved the node since our last step.
    _start += _target->getPosition() - _previous;
    // With base x 10, delta 100 and t 0.5 this sets 60; if others push the node to 65, the base
    // becomes 15 and the end 115.
    _previous = _start + _delta * t;
    _target->setPosition(_previous);
}

}  // namespace engine
