/*
 * Creates a single hint item and forwards recommend calls to it.
 */
#include "stage/IngameItemPanel.h"

#include "stage/IngameItem.h"

engine::RefPtr<IngameItemPanel> IngameItemPanel::create() {
    auto panel = engine::makeRef<IngameItemPanel>();
    return panel->init() ? panel : nullptr;
}

bool IngameItemPanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    item = IngameItem::create(IngameItem::KIND_HINT);
    // Failing here makes create() return null, so the forwarding methods below can use item
    // unchecked.
    if (!item) {
        return false;
    }
    item->setPositionX(0.f);
    addChild(item);
    return true;
}

void IngameItemPanel::onItemRecommend() {
    item->onItemRecommend();
}

void IngameItemPanel::onUnItemRecommend() {
    item->unItemRecommend();
}
