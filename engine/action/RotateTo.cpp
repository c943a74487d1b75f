#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return createWith(&RotateTo::initWithDuration, duration, degrees);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _end = degrees;
    return true;
}

RefPtr<Action> RotateTo::clone() const {
    return RotateTo::create(_duration, _end);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start from the turn-equivalent of the current angle that lies within half a turn of the
    // goal; the first step may renumber the angle but never shows a jump.
    _start = _end - std::remainder(_end - target->getRotation(), 360.f);
}

void RotateTo::update(float t) {
    if (_target) {
        _target->setRotation(std::lerp(_start, _end, t));
    }
}

}  // namespace engine
