/*
 * Feeds the bounce-in curve to a wrapped action, with EaseBounceOut as its partner when played
 * backwards.
 */
#include "engine/action/EaseBounceIn.h"

#include "engine/action/EaseBounceOut.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseBounceIn> EaseBounceIn::create(Action* action) {
    auto ease = makeRef<EaseBounceIn>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseBounceIn::clone() const {
    return EaseBounceIn::create(_inner->clone());
}

RefPtr<Action> EaseBounceIn::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // The partner is exact because bounceIn(t) is computed as 1 - bounceOut(1 - t): at t = 0.5 the
    // two give about 0.234 and 0.766.
    return back ? EaseBounceOut::create(back) : nullptr;
}

float EaseBounceIn::ease(float t) const {
    return easing::bounceIn(t);
}

}  // namespace engine
