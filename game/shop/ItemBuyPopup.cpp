/*
 * Shows a popup that sells hint packs for gems. The frame, title and gem counter are built at
 * creation. The three cards follow on the first entry, from the payment list for `kind`, or the
 * popup closes if the list doesn't fit. A tap on a price carries the pack's key to
 * onGoldBuyHandler, which either opens the gem shop or starts a gem purchase through IapUtil. When
 * the purchase is granted, the callback sets the result and closes the popup, while a user-info
 * event redraws the gem counter.
 */
#include "shop/ItemBuyPopup.h"

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "shop/GoldBuyPopup.h"
#include "shop/IapUtil.h"
#include "shop/ShopUi.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char TITLE_PLATE[] = "images/common/cbg/cbg_title.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char CARD[] = "images/common/cbg/cbg_green.png";
constexpr char BAR[] = "images/common/cbg/cbg_brown.png";
constexpr char HINT[] = "images/common/item/hint.png";
constexpr char SALE[] = "images/popup/shop/icon_sale.png";
constexpr char GEM_BUTTON[] = "images/common/btn/btn_sb.png";
constexpr char GEM_ICON[] = "images/common/icon/dia_s.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect CARD_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BUTTON_INSETS{40.f, 23.f, 30.f, 0.f};
// Card centres, one per pack. With cards 194 wide, a step of 197 leaves a gap of 3: the left card
// ends at -100 and the middle one starts at -97. The row count checked in onEnter must match the
// number of entries here.
constexpr float CARD_X[] = {-197.f, 0.f, 197.f};

constexpr int Z_FRAME = 0;
constexpr int Z_PIECE = 1;
constexpr int Z_BUTTON = 2;

}  // namespace

engine::RefPtr<ItemBuyPopup> ItemBuyPopup::create(int kind) {
    return engine::createWith(&ItemBuyPopup::initWithParams, kind);
}

// One unit of the sale value is five percent, so 4 gives "20%". The percent sign is passed as an
// argument, which keeps it out of the format string.
std::string ItemBuyPopup::getSaleText(int saleValue) {
    std::string out;
    StringUtil::formatStr(out, "%d%s", saleValue * 5, "%");
    return out;
}

bool ItemBuyPopup::initWithParams(int itemKind) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    kind = itemKind;
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 637.f, 408.f, 0.f, -26.f, Z_FRAME)
        ->setTag(TAG_FRAME);
    PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 169.f, Z_PIECE);
    if (TextBox* title = ShopUi::addPlainText(c, 250, 45, "popup_sans_006", 30,
                                              LanguageManager::getInstace()->getItemText(), 0.f,
                                              190.f, Z_PIECE)) {
        title->setTag(TAG_TITLE);
    }
    PopupBuilder::addNineSlice(c, BAR, FRAME_INSETS, 587.f, 53.f, 0.f, -176.f, Z_PIECE);
    PopupBuilder::addText(c, 200, 55, "popup_arial_011", 24, "popup_txt_current_gem", -174.f,
                          -176.f, Z_BUTTON);
    // Kept in a member because onBuyGoldUpdate rewrites its text later; the other texts of the
    // frame are not touched again.
    gemCounter = ShopUi::addPlainText(
        c, 260, 55, "popup_arial_011", 24,
        StringUtil::getStringToPrice(UserInfo::getInstance()->getCoin()), 114.f, -176.f, Z_BUTTON);
    if (gemCounter) {
        gemCounter->setTag(TAG_GEMS);
        if (engine::RefPtr<engine::Sprite> gem = ImageManager::getSprite(GEM_ICON)) {
            gemCounter->addIcon(gem.get(), 6, true);
        }
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 295.f, 158.f, [this] { onClose(); }, Z_BUTTON)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

void ItemBuyPopup::onEnter() {
    BasePopup::onEnter();
    // onEnter can run again if the node is put back on the stage. Without this flag a second run
    // would add another set of cards and a second listener.
    if (entered) {
        return;
    }
    entered = true;
    const std::vector<PaymentInfo*> packs =
        PaymentConfig::getPaymentList(PaymentConfig::LIST_HINT, kind, "type_shop");
    // CARD_X has exactly three places, so a longer list would read past its end. Any other count
    // closes the popup before a card or the listener is added.
    if (packs.size() != 3) {
        onClose();
        return;
    }
    for (std::size_t i = 0; i < packs.size(); ++i) {
        PaymentInfo* entry = packs[i];
        // Each card is a node of its own, so its pieces use positions and z orders relative to the
        // card: background 0, hint picture 1, amount and button 2, sale badge 3, badge text 4.
        engine::RefPtr<engine::Node> card = engine::Node::create();
        card->setPosition(CARD_X[i], -10.f);
        card->setTag(TAG_FIRST_CARD + static_cast<int>(i));
        getContent()->addChild(card, Z_PIECE);
        PopupBuilder::addNineSlice(card, CARD, CARD_INSETS, 194.f, 251.f, 0.f, 0.f, 0);
        PopupBuilder::addPicture(card, HINT, -25.f, 35.f, 1);
        ShopUi::addPlainText(card, 55, 40, "popup_sans_005", 35,
                             ShopUi::getAmountText(entry->amount), 48.f, 25.f, 2);
        if (entry->saleValue > 0) {
            if (engine::Node* badge = PopupBuilder::addPicture(card, SALE, -75.f, 114.f, 3)) {
                badge->setTag(CARD_SALE_TAG);
            }
            if (TextBox* sale =
                    ShopUi::addPlainText(card, 50, 30, "popup_arial_008", 20,
                                         getSaleText(entry->saleValue), -77.f, 120.f, 4)) {
                sale->setTag(CARD_SALE_TEXT_TAG);
            }
        }
        // The handler captures a copy of the key, not the entry pointer, and looks the entry up
        // again at the tap.
        const std::string key = entry->key;
        if (SpriteButton* button = ShopUi::addPriceButton(
                card, PopupBuilder::nineSlice(GEM_BUTTON, BUTTON_INSETS, 130.f, 45.f), GEM_ICON,
                24.f, "popup_arial_011", 24, std::to_string(entry->gem), 40, 0.f, -80.f,
                [this, key] { onGoldBuyHandler(key); }, 2)) {
            button->setParam(key);
            button->setTag(CARD_BUTTON_TAG);
        }
    }
    auto listener = engine::EventListenerCustom::create(
        EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { onBuyGoldUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

// Gives null when there is no such card, as after a list of the wrong length, or when the child
// under the tag is not a SpriteButton.
SpriteButton* ItemBuyPopup::getCardButton(int index) const {
    engine::Node* card = getCard(index);
    return card ? dynamic_cast<SpriteButton*>(card->getChildByTag(CARD_BUTTON_TAG)) : nullptr;
}

void ItemBuyPopup::onBuyGoldUpdate() {
    if (gemCounter) {
        gemCounter->setText(StringUtil::getStringToPrice(UserInfo::getInstance()->getCoin()));
    }
}

void ItemBuyPopup::onGoldBuyHandler(const std::string& key) {
    PaymentInfo* entry = PaymentConfig::getPaymentInfo(key);
    // A balance equal to the price is enough: with 50 gems a pack for 50 goes on to the purchase,
    // one for 51 opens the gem shop instead.
    if (UserInfo::getInstance()->getCoin() < entry->gem) {
        GameManager::getInstance()->showPopup(GoldBuyPopup::create(), true);
        return;
    }
    fbEventBuyHint(entry->amount);
    // The purchase is settled later, by a server answer. The captured reference keeps the popup
    // alive until then, even if the player has closed it.
    engine::RefPtr<ItemBuyPopup> self(this);
    IapUtil::getInstance()->buyProduct(
        entry->productId, [self] { self->onBuyCallbackHandler(); }, IapUtil::PAY_GEMS, 0);
}

// The result is set before onClose, so it is in place when closing starts. The popup may already
// be off the stage or on its way out when the grant arrives, and then it must not be closed a
// second time.
void ItemBuyPopup::onBuyCallbackHandler() {
    Result granted;
    granted.flag = true;
    setResult(granted);
    if (getParent() && !isClosing()) {
        onClose();
    }
}
