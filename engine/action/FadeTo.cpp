/*
 * Fades by reading the opacity when started and setting a blend of it and the goal on each update,
 * so other opacity changes made meanwhile are overwritten.
 */
#include "engine/action/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return createWith(&FadeTo::initWithDuration, duration, opacity);
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _to = opacity;
    return true;
}

RefPtr<Action> FadeTo::clone() const {
    return FadeTo::create(_duration, _to);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) {
        return;
    }
    // Eased curves may overshoot; keep the value a valid opacity.
    const float value = static_cast<float>(_from) + (static_cast<float>(_to) - _from) * t;
    // From 200 to 250 at t 1.2 the blend is 260, held at 255; a bare cast to a byte would wrap to
    // 4.
    _target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace engine
