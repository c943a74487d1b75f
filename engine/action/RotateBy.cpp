/*
 * Computes the angle from the one read at start on each update, so no rounding error builds up and
 * other turns made meanwhile are overwritten.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return createWith(&RotateBy::initWithDuration, duration, degrees);
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _angle = degrees;
    return true;
}

RefPtr<Action> RotateBy::clone() const {
    return RotateBy::create(_duration, _angle);
}

RefPtr<Action> RotateBy::reverse() const {
    return RotateBy::create(_duration, -_angle);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) {
        // The sum is not wrapped here: from 350 by 20 degrees, the end is 370.
        _target->setRotation(_start + _angle * t);
    }
}

}  // namespace engine
