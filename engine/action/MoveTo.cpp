/*
 * Blends x and y between the position read at start and a fixed goal, so moves made by other code
 * meanwhile are overwritten at the next update.
 */
#include "engine/action/MoveTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
    return createWith(&MoveTo::initWithDuration, duration, position);
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _end = position;
    return true;
}

RefPtr<Action> MoveTo::clone() const {
    return MoveTo::create(_duration, _end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read again on each start, so a second round in a Repeat begins at the goal and moves
    // nothing.
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (_target) {
        // std::lerp is exact at both ends and never wobbles when start and end agree.
        _target->setPosition(std::lerp(_start.x, _end.x, t), std::lerp(_start.y, _end.y, t));
    }
}

}  // namespace engine
