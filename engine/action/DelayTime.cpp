/*
 * The duration is all that create needs, and a wait played backwards is the same wait, so
 * reversing just makes a copy.
 */
#include "engine/action/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(float duration) {
    auto action = makeRef<DelayTime>();
    if (!action->initWithDuration(duration)) {
        return nullptr;
    }
    return action;
}

RefPtr<Action> DelayTime::clone() const {
    return DelayTime::create(_duration);
}

RefPtr<Action> DelayTime::reverse() const {
    return clone();
}

}  // namespace engine
