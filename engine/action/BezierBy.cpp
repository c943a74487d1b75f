/*
 * Each step finds the point on the curve relative to a start point, and that start point shifts
 * along with whatever else moved the target.
 */
#include "engine/action/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<BezierBy> BezierBy::create(float duration, const BezierCurve& curve) {
    return createWith(&BezierBy::initWithDuration, duration, curve);
}

bool BezierBy::initWithDuration(float duration, const BezierCurve& curve) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _curve = curve;
    return true;
}

RefPtr<Action> BezierBy::clone() const {
    return BezierBy::create(_duration, _curve);
}

RefPtr<Action> BezierBy::reverse() const {
    const Vec2 end = _curve.endPosition;
    // Offsets are measured from the old end and the control points swap: end (10, 0) with controls
    // (2, 5) and (8, 5) becomes end (-10, 0) with controls (-2, 5) and (-8, 5).
    return BezierBy::create(
        _duration, BezierCurve{-end, _curve.controlPoint2 - end, _curve.controlPoint1 - end});
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void BezierBy::update(float t) {
    if (!_target) {
        return;
    }
    // Must come before _previous is overwritten: the difference is how far others moved the target
    // since the last step.
    _start += _target->getPosition() - _previous;
    _previous = _start + _curve.pointAt(Vec2::ZERO, t);
    _target->setPosition(_previous);
}

}  // namespace engine
