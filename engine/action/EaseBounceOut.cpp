/*
 * Feeds the bounce-out curve to a wrapped action, with EaseBounceIn as its partner when played
 * backwards.
 */
#include "engine/action/EaseBounceOut.h"

#include "engine/action/EaseBounceIn.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseBounceOut> EaseBounceOut::create(Action* action) {
    auto ease = makeRef<EaseBounceOut>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseBounceOut::clone() const {
    return EaseBounceOut::create(_inner->clone());
}

RefPtr<Action> EaseBounceOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    return back ? EaseBounceIn::create(back) : nullptr;
}

float EaseBounceOut::ease(float t) const {
    // Reaches 1 well before the end, first at t = 1 / 2.75 (about 0.36), then drops back to 0.75
    // at the bottom of the next arc.
    return easing::bounceOut(t);
}

}  // namespace engine
