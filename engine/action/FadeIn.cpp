/*
 * A FadeTo with its goal fixed at 255, so a copy needs just the duration.
 */
#include "engine/action/FadeIn.h"

#include "engine/action/FadeOut.h"

namespace engine {

RefPtr<FadeIn> FadeIn::create(float duration) {
    auto action = makeRef<FadeIn>();
    if (!action->initWithDuration(duration, 255)) {
        return nullptr;
    }
    return action;
}

RefPtr<Action> FadeIn::clone() const {
    return FadeIn::create(_duration);
}

RefPtr<Action> FadeIn::reverse() const {
    // Ends at 0, not at the opacity this fade began from.
    return FadeOut::create(_duration);
}

}  // namespace engine
