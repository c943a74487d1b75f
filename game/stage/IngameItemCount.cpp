/*
 * Draws a badge as a fixed background plus a content node that onUpdate() empties and refills on
 * every call. The free flag is set once and outranks the count.
 */
#include "stage/IngameItemCount.h"

#include "engine/nodes/Sprite.h"
#include "stage/StageSheet.h"
#include "text/LanguageManager.h"
#include "ui/ImageManager.h"
#include "ui/TextBox.h"

engine::RefPtr<IngameItemCount> IngameItemCount::create(int count, bool isFree) {
    return engine::createWith(&IngameItemCount::initWithParams, count, isFree);
}

bool IngameItemCount::initWithParams(int count_, bool isFree_) {
    if (!init()) {
        return false;
    }
    setName("item_count");
    isFree = isFree_;
    if (auto bg = StageSheet::getSprite("images/common/icon/item_bg.png")) {
        setContentSize(bg->getContentSize());
        addChild(bg);
    }
    // Kept apart from the background so that removeAllChildren() leaves the background in place;
    // it must exist before onUpdate() runs.
    contentNode = engine::Node::create();
    addChild(contentNode);
    onUpdate(count_);
    return true;
}

void IngameItemCount::onUpdate(int count_) {
    count = count_;
    contentNode->removeAllChildren();
    // Zero or less shows the plus sign; a free item with count 0 still reads "free".
    if (!isFree && count < 1) {
        if (auto plus = StageSheet::getSprite("images/common/icon/item_plus.png")) {
            plus->setName("plus");
            contentNode->addChild(plus);
        }
        return;
    }
    auto text = TextBox::create(30, 30, "popup_sans_011", 24, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    text->setText(isFree ? "free" : std::to_string(count));
    if (isFree) {
        text->setPositionX(-2.f);
    }
    contentNode->addChild(text);
}
