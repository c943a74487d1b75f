/*
 * Feeds the sine-in curve to a wrapped action, with EaseSineOut as its partner when played
 * backwards.
 */
#include "engine/action/EaseSineIn.h"

#include "engine/action/EaseSineOut.h"
#include "engine/action/Easing.h"

namespace engine {

RefPtr<EaseSineIn> EaseSineIn::create(Action* action) {
    auto ease = makeRef<EaseSineIn>();
    if (!ease->initWithAction(action)) {
        return nullptr;
    }
    return ease;
}

RefPtr<Action> EaseSineIn::clone() const {
    return EaseSineIn::create(_inner->clone());
}

RefPtr<Action> EaseSineIn::reverse() const {
    // Played backwards, the curve f turns into 1 - f(1 - t).
    RefPtr<Action> back = _inner->reverse();
    // A null here means the inner action has no reverse, and callers such as reverseParts in
    // CompositeAction then give up on the whole list.
    return back ? EaseSineOut::create(back) : nullptr;
}

float EaseSineIn::ease(float t) const {
    return easing::sineIn(t);
}

}  // namespace engine
