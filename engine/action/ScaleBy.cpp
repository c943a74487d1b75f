/*
 * Turns relative factors into absolute end scales at each start and leaves the blending to
 * ScaleTo; the factors are kept apart because clone and reverse need them after the ends are
 * overwritten.
 */
#include "engine/action/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    auto action = makeRef<ScaleBy>();
    if (!action->initWithDuration(duration, factorX, factorY)) {
        return nullptr;
    }
    action->_factorX = factorX;
    action->_factorY = factorY;
    return action;
}

RefPtr<Action> ScaleBy::clone() const {
    return ScaleBy::create(_duration, _factorX, _factorY);
}

RefPtr<Action> ScaleBy::reverse() const {
    if (_factorX == 0.f || _factorY == 0.f) {
        return nullptr;
    }
    return ScaleBy::create(_duration, 1.f / _factorX, 1.f / _factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must come first, as it reads the start scales used below: 2 with factor 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

}  // namespace engine
