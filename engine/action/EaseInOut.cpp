/*
 * Applies a power curve to each half of a wrapped action's progress, keeping the rate in copies
 * and reverses.
 */
#include "engine/action/EaseInOut.h"

#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseInOut> EaseInOut::create(Action* action, float rate) {
    auto ease = makeRef<EaseInOut>();
    if (!ease->initWithAction(action, rate)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseInOut::clone() const {
    return EaseInOut::create(_inner->clone(), _rate);
}

RefPtr<Action> EaseInOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // The same class serves both ways because the halves mirror each other: at rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    return back ? EaseInOut::create(back, _rate) : nullptr;
}

float EaseInOut::ease(float t) const {
    return easing::powerInOut(t, _rate);
}

}  // namespace engine
