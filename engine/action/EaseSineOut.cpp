/*
 * Feeds the sine-out curve to a wrapped action, with EaseSineIn as its partner when played
 * backwards.
 */
#include "engine/action/EaseSineOut.h"

#include "engine/action/EaseSineIn.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseSineOut> EaseSineOut::create(Action* action) {
    auto ease = makeRef<EaseSineOut>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseSineOut::clone() const {
    return EaseSineOut::create(_inner->clone());
}

RefPtr<Action> EaseSineOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // EaseSineIn fits because 1 - sin((1 - t) * pi / 2) equals 1 - cos(t * pi / 2), which is the
    // curve sineIn computes.
    return back ? EaseSineIn::create(back) : nullptr;
}

float EaseSineOut::ease(float t) const {
    return easing::sineOut(t);
}

}  // namespace engine
