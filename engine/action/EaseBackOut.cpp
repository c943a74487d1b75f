/*
 * Feeds the back-out curve to a wrapped action, with EaseBackIn as its partner when played
 * backwards.
 */
#include "engine/action/EaseBackOut.h"

#include "engine/action/EaseBackIn.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseBackOut> EaseBackOut::create(Action* action) {
    auto ease = makeRef<EaseBackOut>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseBackOut::clone() const {
    return EaseBackOut::create(_inner->clone());
}

RefPtr<Action> EaseBackOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    return back ? EaseBackIn::create(back) : nullptr;
}

float EaseBackOut::ease(float t) const {
    // Goes above 1 before it settles: t = 0.5 gives about 1.088, so the inner action has to cope
    // with progress past its end.
    return easing::backOut(t);
}

}  // namespace engine
