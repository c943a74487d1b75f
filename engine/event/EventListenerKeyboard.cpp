/*
 * Creates keyboard listeners and clones their two callbacks; a clone starts unregistered and
 * enabled, even if its source was disabled.
 */
#include "engine/event/EventListenerKeyboard.h"

namespace engine {

RefPtr<EventListenerKeyboard> EventListenerKeyboard::create() {
    return RefPtr<EventListenerKeyboard>::adopt(new EventListenerKeyboard());
}

RefPtr<EventListener> EventListenerKeyboard::clone() const {
    auto copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

}  // namespace engine
