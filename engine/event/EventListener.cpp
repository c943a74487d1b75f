/*
 * Builds listeners and copies them. Cloning goes through create, so a copy starts unregistered,
 * with default enabled and paused flags whatever the source's state, and must be added to a
 * dispatcher itself.
 */
#include "engine/event/EventListener.h"

namespace engine {

RefPtr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return RefPtr<EventListenerTouchOneByOne>::adopt(new EventListenerTouchOneByOne());
}

// Copies the callbacks and the swallow setting but not the claimed touches, so the copy never
// hears the end of a touch its source claimed.
RefPtr<EventListener> EventListenerTouchOneByOne::clone() const {
    auto copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallow = _swallow;
    return copy;
}

RefPtr<EventListenerKeyboard> EventListenerKeyboard::create() {
    return RefPtr<EventListenerKeyboard>::adopt(new EventListenerKeyboard());
}

RefPtr<EventListener> EventListenerKeyboard::clone() const {
    auto copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

RefPtr<EventListenerCustom> EventListenerCustom::create(const std::string& eventName,
                                                        Callback callback) {
    auto listener = RefPtr<EventListenerCustom>::adopt(new EventListenerCustom());
    listener->_listenerId = eventName;
    listener->_callback = std::move(callback);
    return listener;
}

RefPtr<EventListener> EventListenerCustom::clone() const {
    // Name and callback are all a custom listener is made of, so create alone gives a full copy.
    return create(_listenerId, _callback);
}

}  // namespace engine
