/*
 * Creates touch listeners and clones their callbacks and swallow setting; registration and claimed
 * touches stay behind, so a clone begins with no touch in progress.
 */
#include "engine/event/EventListenerTouchOneByOne.h"

namespace engine {

RefPtr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return RefPtr<EventListenerTouchOneByOne>::adopt(new EventListenerTouchOneByOne());
}

RefPtr<EventListener> EventListenerTouchOneByOne::clone() const {
    auto copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallow = _swallow;
    return copy;
}

}  // namespace engine
