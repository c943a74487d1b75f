/*
 * Feeds the two-sided back curve to a wrapped action, and reverses by wrapping the reversed inner
 * action in the same ease.
 */
#include "engine/action/EaseBackInOut.h"

#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseBackInOut> EaseBackInOut::create(Action* action) {
    auto ease = makeRef<EaseBackInOut>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseBackInOut::clone() const {
    return EaseBackInOut::create(_inner->clone());
}

RefPtr<Action> EaseBackInOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // The curve is its own mirror: t = 0.25 gives about -0.1 and t = 0.75 about 1.1, which add up
    // to 1.
    return back ? EaseBackInOut::create(back) : nullptr;
}

float EaseBackInOut::ease(float t) const {
    return easing::backInOut(t);
}

}  // namespace engine
