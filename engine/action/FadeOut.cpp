/*
 * A FadeTo with its goal fixed at 0, so a copy needs just the duration.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/FadeIn.h"

namespace engine {

RefPtr<FadeOut> FadeOut::create(float duration) {
    auto action = makeRef<FadeOut>();
    if (!action->initWithDuration(duration, 0)) {
        return nullptr;
    }
    return action;
}

RefPtr<Action> FadeOut::clone() const {
    return FadeOut::create(_duration);
}

RefPtr<Action> FadeOut::reverse() const {
    // Ends at 255, even if this fade began from a half-transparent target.
    return FadeIn::create(_duration);
}

}  // namespace engine
