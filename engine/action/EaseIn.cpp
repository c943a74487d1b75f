/*
 * Raises the progress of a wrapped action to a power, and hands the same rate on to its copies and
 * reverses.
 */
#include "engine/action/EaseIn.h"

#include "engine/action/EaseOut.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseIn> EaseIn::create(Action* action, float rate) {
    auto ease = makeRef<EaseIn>();
    if (!ease->initWithAction(action, rate)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseIn::clone() const {
    return EaseIn::create(_inner->clone(), _rate);
}

RefPtr<Action> EaseIn::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // EaseOut with an equal rate is the exact mirror: at rate 2 and t = 0.5 this curve gives 0.25
    // and that one 0.75.
    return back ? EaseOut::create(back, _rate) : nullptr;
}

float EaseIn::ease(float t) const {
    return easing::powerIn(t, _rate);
}

}  // namespace engine
