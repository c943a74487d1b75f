/*
 * Builds and runs a timed offer popup from a layout that the season supplies. Init picks the pack
 * by the player's offer type and places its pictures, two bundles, price button and countdown. The
 * first onEnter starts update, which rewrites the countdown and closes the popup when the time has
 * run out. A tap on the price starts a store purchase, and its callback closes the popup if it is
 * still open.
 */
#include "shop/SeasonOffer.h"

#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "shop/IapUtil.h"
#include "shop/ShopUi.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char PRICE_BUTTON[] = "images/common/btn/btn_r.png";
constexpr char DOLLAR_ICON[] = "images/common/icon/dollar_s.png";
constexpr char UPDATE_KEY[] = "season.update";
constexpr float DIAMOND_SCALE = 0.5f;

std::string countdownText() {
    return StringUtil::getSecondToTimeString(UserInfo::getInstance()->getOfferSeconds(), false,
                                             false);
}

}  // namespace

bool SeasonOffer::initWithLayout(const Layout& layout) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    // Must be set before the bundles are made, as getCreateGemContent reads it. Only the pointer
    // is kept, so the layout's string has to outlive the popup.
    bundlePlate = layout.bundlePlate;
    engine::Node* c = getContent();
    // The offer type must have a pack in the configuration, since its fields are read without a
    // check.
    const PaymentInfo* entry =
        PaymentConfig::getSeasonOfferInfo(UserInfo::getInstance()->getOfferType());
    PopupBuilder::addPicture(c, layout.background.path, layout.background.at.x,
                             layout.background.at.y, 0);
    for (const Picture& extra : layout.extras) {
        // A null path skips just its own slot; the loop still looks at the slots after it.
        if (extra.path) {
            PopupBuilder::addPicture(c, extra.path, extra.at.x, extra.at.y, 1);
        }
    }
    if (layout.titleCode) {
        PopupBuilder::addText(c, 420, 100, "popup_sans_017", 45, layout.titleCode, layout.titleAt.x,
                              layout.titleAt.y, 2);
    }
    PopupBuilder::addPicture(c, layout.countdownPlate.path, layout.countdownPlate.at.x,
                             layout.countdownPlate.at.y, 1);
    if (TextBox* countdown =
            ShopUi::addPlainText(c, 190, 40, layout.countdownStyle, 36, countdownText(),
                                 layout.countdownAt.x, layout.countdownAt.y, 2)) {
        countdown->setTag(TAG_COUNTDOWN);
    }
    // Both bundles show, whatever their kinds.
    engine::RefPtr<engine::Node> first = getCreateGemContent(entry->amount);
    first->setPosition(layout.firstBundle);
    first->setTag(TAG_FIRST_BUNDLE);
    c->addChild(first, 2);
    engine::RefPtr<engine::Node> second = getCreateGemContent(entry->secondAmount);
    second->setPosition(layout.secondBundle);
    second->setTag(TAG_SECOND_BUNDLE);
    c->addChild(second, 2);
    PopupBuilder::addPicture(c, layout.plus.path, layout.plus.at.x, layout.plus.at.y, 3);
    const std::string key = entry->key;
    if (SpriteButton* price = ShopUi::addPriceButton(
            c, ImageManager::getSprite(PRICE_BUTTON), DOLLAR_ICON, 50.f, "popup_arial_011", 35,
            StringUtil::getFtoS(entry->dollar), 35, layout.price.x, layout.price.y,
            [this, key] { onBuyHandler(key); }, 3)) {
        price->setParam(key);
        price->setTag(TAG_PRICE);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, layout.close.path, layout.close.at.x, layout.close.at.y, [this] { onClose(); }, 4)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

// Makes one bundle around its own origin, for the caller to place, tag and add. The picture
// follows the amount: 500 gems use dia3.png, shrunk to half size. The amount is written as a plain
// number below it.
engine::RefPtr<engine::Node> SeasonOffer::getCreateGemContent(int amount) {
    engine::RefPtr<engine::Node> bundle = engine::Node::create();
    PopupBuilder::addPicture(bundle, bundlePlate, 0.f, 0.f, 0);
    if (engine::Node* diamond =
            PopupBuilder::addPicture(bundle, ShopUi::getDiamondPicture(amount), 0.f, 10.f, 1)) {
        diamond->setScale(DIAMOND_SCALE);
        diamond->setTag(BUNDLE_PICTURE_TAG);
    }
    if (TextBox* text = ShopUi::addPlainText(bundle, 108, 40, "popup_sans_020", 24,
                                             std::to_string(amount), 0.f, -32.f, 1)) {
        text->setTag(BUNDLE_AMOUNT_TAG);
    }
    return bundle;
}

void SeasonOffer::onEnter() {
    BasePopup::onEnter();
    // Entering the scene again must not schedule update a second time.
    if (!entered) {
        entered = true;
        schedule([this](float dt) { update(dt); }, 0.f, UPDATE_KEY);
    }
}

void SeasonOffer::update(float) {
    if (TextBox* countdown = getCountdown()) {
        countdown->setText(countdownText());
    }
    // The popup stays open at exactly 0 seconds and closes once the value is negative. The
    // schedule is removed first, so update does not run again during the closing.
    if (UserInfo::getInstance()->getOfferSeconds() < 0 && !isClosing()) {
        unschedule(UPDATE_KEY);
        onClose();
    }
}

// The key must name a known pack. The offer type is read again at the tap and goes along with the
// purchase. The callback's reference keeps the popup alive until the store answers.
void SeasonOffer::onBuyHandler(const std::string& key) {
    PaymentInfo* entry = PaymentConfig::getPaymentInfo(key);
    engine::RefPtr<SeasonOffer> self(this);
    IapUtil::getInstance()->buyProduct(
        entry->productId, [self] { self->onBuyCallbackHandler(); }, IapUtil::PAY_STORE,
        UserInfo::getInstance()->getOfferType());
}

// Unlike OfferPopup, this leaves the offer in the user data alone and only closes, provided the
// popup is still in the scene.
void SeasonOffer::onBuyCallbackHandler() {
    if (getParent() && !isClosing()) {
        onClose();
    }
}

// Looks the text up by tag on each call; null if it could not be created, which update allows for.
TextBox* SeasonOffer::getCountdown() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_COUNTDOWN));
}

SpriteButton* SeasonOffer::getPriceButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_PRICE));
}
