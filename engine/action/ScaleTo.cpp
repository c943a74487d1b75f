/*
 * Blends x and y scale separately between the values read at start and the ends; ScaleBy reuses
 * this update by replacing the ends once the start scales are read.
 */
#include "engine/action/ScaleTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith(&ScaleTo::initWithDuration, duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _endX = scaleX;
    _endY = scaleY;
    return true;
}

RefPtr<Action> ScaleTo::clone() const {
    return ScaleTo::create(_duration, _endX, _endY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) {
        // At t 0.25, x from 1 to 3 gives 1.5 while y from 1 to 1 stays put.
        _target->setScale(std::lerp(_startX, _endX, t), std::lerp(_startY, _endY, t));
    }
}

}  // namespace engine
