/*
 * Builds one gem pack card from a catalogue entry and starts the purchase when its price button is
 * pressed. The press goes by catalogue key to IapUtil with the entry's store product id. Once the
 * purchase is granted, the card passes the news on through the callback its owner has set. The
 * entry is only pointed to, so it has to outlive the card.
 */
#include "shop/GoldBuyItem.h"

#include "data/PaymentConfig.h"
#include "engine/nodes/Sprite.h"
#include "shop/IapUtil.h"
#include "shop/ShopUi.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char BACKGROUND[] = "images/popup/shop/cbg02.png";
constexpr char GEM_ICON[] = "images/popup/shop/icon_gem.png";
constexpr char PRICE_BUTTON[] = "images/common/btn/btn_sr.png";
const engine::Rect BACKGROUND_INSETS{40.f, 70.f, 20.f, 5.f};
constexpr float GEM_ICON_SCALE = 0.7f;

}  // namespace

engine::RefPtr<GoldBuyItem> GoldBuyItem::create(PaymentInfo* entry, bool compact) {
    return engine::createWith(&GoldBuyItem::initWithParams, entry, compact);
}

// Three catalogue keys carry a badge. The empty string for the others tells initWithParams to add
// no badge picture.
std::string GoldBuyItem::getBadgePicture(const std::string& key) {
    if (key == "k_5ab637fa25fb7") {
        return "images/popup/shop/icon_hot.png";
    }
    if (key == "k_5ab6381d31bd1") {
        return "images/popup/shop/icon_top.png";
    }
    if (key == "k_5ab638690fda8") {
        return "images/popup/shop/icon_best.png";
    }
    return "";
}

bool GoldBuyItem::initWithParams(PaymentInfo* info, bool compact) {
    // A card without an entry is refused before anything is built, since the amount, picture and
    // price below are all read from it.
    if (!info || !engine::Node::init()) {
        return false;
    }
    entry = info;
    const float width = compact ? COMPACT_WIDTH : FULL_WIDTH;
    setContentSize({width, HEIGHT});
    PopupBuilder::addNineSlice(this, BACKGROUND, BACKGROUND_INSETS, width, HEIGHT, 0.f, 0.f, 0)
        ->setTag(TAG_BACKGROUND);
    // The label leaves 10 free on each side: 174 wide on a full card of 194, 124 on a compact one
    // of 144.
    if (TextBox* amount =
            ShopUi::addPlainText(this, static_cast<int>(width) - 20, 35, "popup_arial_011", 24,
                                 std::to_string(entry->amount), 0.f, 133.f, 2)) {
        amount->setTag(TAG_AMOUNT);
        if (engine::RefPtr<engine::Sprite> gem = ImageManager::getSprite(GEM_ICON)) {
            gem->setScale(GEM_ICON_SCALE);
            amount->addIcon(gem.get(), 4, false);
        }
    }
    if (engine::Node* picture = PopupBuilder::addPicture(
            this, ShopUi::getDiamondPicture(entry->amount), 0.f, 20.f, 1)) {
        picture->setTag(TAG_PICTURE);
    }
    const std::string badge = getBadgePicture(entry->key);
    if (!badge.empty()) {
        // The badge keeps 33 from the left edge at either width: x is -64 on a full card and -39
        // on a compact one.
        if (engine::Node* b = PopupBuilder::addPicture(this, badge, -width / 2.f + 33.f, 86.f, 3)) {
            b->setTag(TAG_BADGE);
        }
    }
    // The click handler holds its own copy of the key, so it does not depend on this local
    // variable or on the entry field.
    const std::string key = entry->key;
    if (SpriteButton* price = ShopUi::addPriceButton(
            this, ImageManager::getSprite(PRICE_BUTTON), ShopUi::getStorePriceIcon(), 26.f,
            "popup_arial_011", 24, ShopUi::getStorePrice(*entry), 36, 0.f, -113.f,
            [this, key] { onPriceBuyHandler(key); }, 2)) {
        price->setTag(TAG_PRICE);
        price->setParam(key);
    }
    return true;
}

void GoldBuyItem::onPriceBuyHandler(const std::string& key) {
    PaymentInfo* info = PaymentConfig::getPaymentInfo(key);
    // An entry without a store product id cannot be bought, so the press ends here with no
    // purchase started and no callback run.
    if (info->productId.empty()) {
        return;
    }
    // The card may be gone with its shop by the time the grant's notice closes.
    engine::RefPtr<GoldBuyItem> self(this);
    IapUtil::getInstance()->buyProduct(
        info->productId, [self] { self->onBuyCallbackHandler(); }, IapUtil::PAY_STORE, 0);
}

void GoldBuyItem::onBuyCallbackHandler() {
    // The callback is optional; a card whose owner set none still completes its purchase.
    if (callback) {
        callback();
    }
}

// The button is found by its tag, so the result is null when initWithParams could not add one.
SpriteButton* GoldBuyItem::getPriceButton() const {
    return dynamic_cast<SpriteButton*>(getChildByTag(TAG_PRICE));
}
