/*
 * Feeds the back-in curve to a wrapped action; copies and reverses wrap a new inner action, so
 * they don't share this one.
 */
#include "engine/action/EaseBackIn.h"

#include "engine/action/EaseBackOut.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseBackIn> EaseBackIn::create(Action* action) {
    auto ease = makeRef<EaseBackIn>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseBackIn::clone() const {
    return EaseBackIn::create(_inner->clone());
}

RefPtr<Action> EaseBackIn::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    return back ? EaseBackOut::create(back) : nullptr;
}

float EaseBackIn::ease(float t) const {
    // Goes below 0 early on: t = 0.5 gives about -0.088, so the inner action has to cope with
    // negative progress.
    return easing::backIn(t);
}

}  // namespace engine
