/*
 * Builds one selectable gift tile with a sprite-sheet box on it, and later switches the box to its
 * second frame and lays a hint icon with its count on top. The count is picked at random in
 * initWithParams and openGift only reads it, so the number reported before opening is the one
 * shown afterwards.
 */
#include "travel/LandMarkGift.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteAnimation.h"
#include "ui/TextBox.h"

namespace {

constexpr char NORMAL_FACE[] = "images/popup/stage/cbg_03.png";
constexpr char SELECTED_FACE[] = "images/popup/stage/cbg_04.png";
constexpr char BOX_SHEET[] = "images/popup/stage/gift_box.png";
constexpr char GLOW[] = "images/popup/stage/gift_effect.png";
constexpr char HINT_ICON[] = "images/common/item/hint.png";
const engine::Rect FACE_INSETS{40.f, 40.f, 2.f, 2.f};
constexpr float WIDTH = 157.f;
constexpr float HEIGHT = 203.f;
constexpr float RISE_TIME = 1.f;

}  // namespace

engine::RefPtr<LandMarkGift> LandMarkGift::create(int, int) {
    return engine::createWith(&LandMarkGift::initWithParams);
}

bool LandMarkGift::initWithParams() {
    auto normal = PopupBuilder::nineSlice(NORMAL_FACE, FACE_INSETS, WIDTH, HEIGHT);
    auto selectedLook = PopupBuilder::nineSlice(SELECTED_FACE, FACE_INSETS, WIDTH, HEIGHT);
    if (!initWithSelect(normal, selectedLook, true, true, 0, false)) {
        return false;
    }
    hintCount = CommonUtil::getRandom(2, 3, 0);
    box = SpriteAnimation::create(ImageManager::getTexture(BOX_SHEET), static_cast<int>(WIDTH),
                                  static_cast<int>(HEIGHT), 0, -1, false, false);
    if (box) {
        box->changeFrame(0);
        getCanvas()->addChild(box, 2);
    }
    return true;
}

engine::RefPtr<engine::Node> LandMarkGift::getItem(int hints, bool chosen) {
    // A bare node carries glow, icon and count so that they move and fade as one; a picture that
    // fails to load is left out and the rest still shows.
    auto item = engine::Node::create();
    item->setCascadeOpacityEnabled(true);
    if (chosen) {
        if (auto glow = ImageManager::getSprite(GLOW)) {
            glow->setPosition(0.f, 5.f);
            item->addChild(glow);
        }
    }
    if (auto hint = ImageManager::getSprite(HINT_ICON)) {
        hint->setScale(0.7f);
        item->addChild(hint);
    }
    if (auto count =
            TextBox::create(40, 40, "popup_sans_008", 30, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        count->setText("x " + std::to_string(hints));
        count->setPosition(23.f, -27.f);
        item->addChild(count);
    }
    return item;
}

void LandMarkGift::openGift(bool chosen) {
    // A second call would add another item under the same tag, and getItemNode returns just one.
    if (open) {
        return;
    }
    open = true;
    if (box) {
        box->changeFrame(1);
    }
    auto item = getItem(hintCount, chosen);
    item->setTag(TAG_ITEM);
    getCanvas()->addChild(item, 3);
    if (chosen) {
        // The item starts at the default (0, 0) and reaches (0, 50) after one second; items not
        // chosen stay where they are.
        item->runAction(engine::MoveTo::create(RISE_TIME, {0.f, 50.f}));
    }
}

engine::Node* LandMarkGift::getItemNode() const {
    return getCanvas() ? getCanvas()->getChildByTag(TAG_ITEM) : nullptr;
}
