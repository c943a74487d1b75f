/*
 * Applies the mirrored power curve to a wrapped action's progress, and hands the same rate on to
 * its copies and reverses.
 */
#include "engine/action/EaseOut.h"

#include "engine/action/EaseIn.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseOut> EaseOut::create(Action* action, float rate) {
    auto ease = makeRef<EaseOut>();
    if (!ease->initWithAction(action, rate)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseOut::clone() const {
    return EaseOut::create(_inner->clone(), _rate);
}

RefPtr<Action> EaseOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    return back ? EaseIn::create(back, _rate) : nullptr;
}

float EaseOut::ease(float t) const {
    // The power is taken of the time left: at rate 2 and t = 0.75 that is 0.25 squared, so the
    // result is 0.9375.
    return easing::powerOut(t, _rate);
}

}  // namespace engine
