/*
 * Creates custom listeners and clones them from name and callback; registration state is not
 * carried over, so a clone can be added independently of its source.
 */
#include "engine/event/EventListenerCustom.h"

namespace engine {

RefPtr<EventListenerCustom> EventListenerCustom::create(const std::string& eventName,
                                                        Callback callback) {
    auto listener = RefPtr<EventListenerCustom>::adopt(new EventListenerCustom());
    listener->_listenerId = eventName;
    listener->_callback = std::move(callback);
    return listener;
}

RefPtr<EventListener> EventListenerCustom::clone() const {
    return create(_listenerId, _callback);
}

}  // namespace engine
