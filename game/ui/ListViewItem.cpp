/*
 * Creates rows and announces taps on them through the event dispatcher.
 */
#include "ui/ListViewItem.h"

#include "app/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

engine::RefPtr<ListViewItem> ListViewItem::create() {
    auto item = engine::makeRef<ListViewItem>();
    return item->init() ? item : nullptr;
}

void ListViewItem::onCheckHandler() {
    int tag = getTag();
    // The payload is the address of a local, so listeners must read the tag before they return.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_CHECK_LIST_ITEM, &tag);
}
