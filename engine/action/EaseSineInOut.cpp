/*
 * Feeds a symmetric cosine curve to a wrapped action, and reverses by wrapping the reversed inner
 * action in the same ease.
 */
#include "engine/action/EaseSineInOut.h"

#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseSineInOut> EaseSineInOut::create(Action* action) {
    auto ease = makeRef<EaseSineInOut>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseSineInOut::clone() const {
    return EaseSineInOut::create(_inner->clone());
}

RefPtr<Action> EaseSineInOut::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // No partner class is needed: t = 0.25 gives about 0.146 and t = 0.75 about 0.854, which add
    // up to 1.
    return back ? EaseSineInOut::create(back) : nullptr;
}

float EaseSineInOut::ease(float t) const {
    return easing::sineInOut(t);
}

}  // namespace engine
