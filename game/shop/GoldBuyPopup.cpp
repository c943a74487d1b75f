/*
 * Shows the gem shop as a short row of packs that the list button switches to the full row and
 * back. initWithParams builds the fixed parts once: frame, title, buttons and an empty holder for
 * the cards. onUpdateContent then fills the holder and fits the frame and buttons to the expanded
 * flag. Each card reports a granted purchase to onGlodBuyHandler, which closes the shop.
 */
#include "shop/GoldBuyPopup.h"

#include "data/PaymentConfig.h"
#include "engine/nodes/Sprite.h"
#include "shop/GoldBuyItem.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char TITLE_PLATE[] = "images/common/cbg/cbg_title.png";
constexpr char GEM_ICON[] = "images/popup/shop/icon_gem.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char LIST_BUTTON[] = "images/common/btn/btn_ssy.png";
constexpr char MORE_ICON[] = "images/popup/shop/icon_more.png";
constexpr char BACK_ICON[] = "images/popup/shop/icon_back.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
constexpr float SHOP_FRAME_HEIGHT = 408.f;
constexpr float SHOP_SHORT_WIDTH = 637.f;
constexpr float SHOP_FULL_WIDTH = 931.f;

constexpr int Z_FRAME = 0;
constexpr int Z_PLATE = 1;
constexpr int Z_ITEMS = 2;
constexpr int Z_BUTTON = 3;

}  // namespace

engine::RefPtr<GoldBuyPopup> GoldBuyPopup::create() {
    return engine::createWith(&GoldBuyPopup::initWithParams);
}

bool GoldBuyPopup::initWithParams() {
    // The popup is sized for the wide row from the start, so switching only has to resize the
    // frame inside it.
    if (!BasePopup::init(0, true, TWEEN_NONE, 0.8f, false, {SHOP_FULL_WIDTH, 640.f})) {
        return false;
    }
    engine::Node* c = getContent();
    frame = PopupBuilder::nineSlice(FRAME, FRAME_INSETS, SHOP_SHORT_WIDTH, SHOP_FRAME_HEIGHT);
    frame->setPosition(4.f, -27.f);
    frame->setTag(TAG_FRAME);
    c->addChild(frame, Z_FRAME);
    if (engine::Node* plate = PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 168.f, Z_PLATE)) {
        plate->setTag(TAG_TITLE_PLATE);
    }
    if (TextBox* title = PopupBuilder::addText(c, 200, 45, "popup_sans_006", 30, "common_txt_gem",
                                               -35.f, 190.f, Z_PLATE)) {
        title->setTag(TAG_TITLE);
        if (engine::RefPtr<engine::Sprite> gem = ImageManager::getSprite(GEM_ICON)) {
            title->addIcon(gem.get(), 6, false);
        }
    }
    closeButton = PopupBuilder::addPictureButton(
        c, CLOSE_BUTTON, 297.f, 157.f, [this] { onClose(); }, Z_BUTTON);
    if (closeButton) {
        closeButton->setTag(TAG_CLOSE);
    }
    listButton = SpriteButton::create(LIST_BUTTON);
    if (listButton) {
        listButton->setTextBox("btn_sans_004", 20, "common_button_more", 30, 0, 0);
        listButton->setClickHandler([this](void*) { onChangeItemList(); });
        listButton->setTag(TAG_LIST_BUTTON);
        c->addChild(listButton, Z_BUTTON);
    }
    // The cards get a holder of their own, so a switch can drop them all without touching the
    // frame, title or buttons.
    items = engine::Node::create();
    items->setTag(TAG_ITEMS);
    c->addChild(items, Z_ITEMS);
    // The first fill must come last: it resizes the frame and adds cards to the holder, so both
    // have to exist. The buttons may be missing and are tested there.
    onUpdateContent();
    return true;
}

// Lays out the row for the current value of expanded. It only adds cards, so the holder has to be
// empty before each call.
void GoldBuyPopup::onUpdateContent() {
    const std::vector<PaymentInfo*> packs = PaymentConfig::getPaymentList(
        PaymentConfig::LIST_GEM, 0, expanded ? "type_shop" : "type_toppanel");
    frame->setContentSize({expanded ? SHOP_FULL_WIDTH : SHOP_SHORT_WIDTH, SHOP_FRAME_HEIGHT});
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // The full row uses the compact cards: expanded is passed as the compact argument, so more
        // packs fit side by side.
        engine::RefPtr<GoldBuyItem> card = GoldBuyItem::create(packs[i], expanded);
        if (!card) {
            // A card that could not be created leaves a gap, because the positions follow the
            // index in the pack list.
            continue;
        }
        // The short row steps by 197, placing three cards of 194 at -197, 0 and 197. The full row
        // steps by 148 for cards of 144, so six run from -371 to 369.
        const float x = expanded ? 148.f * static_cast<float>(i) - 371.f
                                 : 197.f * static_cast<float>(i) - 197.f;
        card->setPosition(x, -43.f);
        card->setCallback([this] { onGlodBuyHandler(); });
        items->addChild(card);
    }
    if (listButton) {
        // The same button serves both directions, so its place, text and icon change with the row:
        // "back" when expanded, "more" when short.
        listButton->setPosition(expanded ? 417.f : 270.f, -262.f);
        listButton->setTextCode(expanded ? "common_button_back" : "common_button_more");
        if (engine::RefPtr<engine::Sprite> icon =
                ImageManager::getSprite(expanded ? BACK_ICON : MORE_ICON)) {
            listButton->addIcon(icon.get(), 22.f, 0.f);
        }
    }
    if (closeButton) {
        // The close button follows the frame's right edge, which moves out by 147 when the width
        // grows from 637 to 931; its x goes from 297 to 442.
        closeButton->setPosition(expanded ? 442.f : 297.f, 157.f);
    }
}

// The order matters: the old cards go first because the refill only adds, and the flag flips
// before the refill because the refill reads it.
void GoldBuyPopup::onChangeItemList() {
    items->removeAllChildren();
    expanded = !expanded;
    onUpdateContent();
}

void GoldBuyPopup::onGlodBuyHandler() {
    // The player may have closed the shop while the purchase was under way.
    if (getParent() && !isClosing()) {
        onClose();
    }
}

// Collects the cards now in the holder, in the order of its children; after a switch, pointers
// from an earlier call no longer describe the row.
std::vector<GoldBuyItem*> GoldBuyPopup::getItems() const {
    std::vector<GoldBuyItem*> out;
    for (engine::Node* child : items->getChildren()) {
        if (auto* card = dynamic_cast<GoldBuyItem*>(child)) {
            out.push_back(card);
        }
    }
    return out;
}

SpriteButton* GoldBuyPopup::getListButton() const {
    return listButton.get();
}

SpriteButton* GoldBuyPopup::getCloseButton() const {
    return closeButton.get();
}
