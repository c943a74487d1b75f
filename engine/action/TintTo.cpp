/*
 * Blends red, green and blue separately between the colour read at start and the goal, so a colour
 * set by other code meanwhile is overwritten at the next update.
 */
#include "engine/action/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Rounds to the nearest whole value and clamps before narrowing, since an eased t can pass the
// ends: from 40 to 10 at t 1.5 the value is -5 and gives 0, where a bare cast would wrap to 251.
std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float t) {
    const float value = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

RefPtr<TintTo> TintTo::create(float duration, const Color3B& color) {
    return createWith(&TintTo::initWithDuration, duration, color);
}

RefPtr<TintTo> TintTo::create(float duration, std::uint8_t red, std::uint8_t green,
                              std::uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    _to = color;
    return true;
}

RefPtr<Action> TintTo::clone() const {
    return TintTo::create(_duration, _to);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (_target) {
        _target->setColor(Color3B{mixChannel(_from.r, _to.r, t), mixChannel(_from.g, _to.g, t),
                                  mixChannel(_from.b, _to.b, t)});
    }
}

}  // namespace engine
