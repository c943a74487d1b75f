/*
 * Each step sets an absolute position from the curve and the start point, so moves made by others
 * in between are overwritten.
 */
#include "engine/action/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<BezierTo> BezierTo::create(float duration, const BezierCurve& curve) {
    return createWith(&BezierTo::initWithDuration, duration, curve);
}

bool BezierTo::initWithDuration(float duration, const BezierCurve& curve) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _curve = curve;
    return true;
}

RefPtr<Action> BezierTo::clone() const {
    return BezierTo::create(_duration, _curve);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read on every start, so a restarted action bends from the new place while the curve's own
    // points stay fixed.
    _start = target->getPosition();
}

void BezierTo::update(float t) {
    if (_target) {
        _target->setPosition(_curve.pointAt(_start, t));
    }
}

}  // namespace engine
