/*
 * Builds the first-purchase offer from a single configured pack and sells it through the store.
 * The whole popup is laid out at init: up to two gem bundles with a plus between them, a price
 * button and a discount badge. A tap on the price passes the pack's key to onBuyHandler, which
 * starts the purchase. Its callback clears the offer in the user data and then closes the popup.
 */
#include "shop/OfferPopup.h"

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

constexpr char BACKGROUND[] = "images/popup/shop/offer_bg.png";
constexpr char TITLE_PLATE[] = "images/popup/shop/offer_title_cbg.png";
constexpr char PANEL[] = "images/popup/shop/offer_cbg.png";
constexpr char PLUS[] = "images/popup/shop/offer_icon_plus.png";
constexpr char SALE[] = "images/popup/shop/offer_icon_sale.png";
constexpr char CLOSE_BUTTON[] = "images/popup/shop/offer_xbtn.png";
constexpr char BUNDLE[] = "images/popup/shop/offer_gem_cbg.png";
constexpr char PRICE_BUTTON[] = "images/common/btn/btn_r.png";
constexpr char DOLLAR_ICON[] = "images/common/icon/dollar_s.png";
const engine::Rect PANEL_INSETS{95.f, 45.f, 10.f, 10.f};
// The product kind that is drawn as a gem bundle; a half of the pack with another kind gets no
// bundle.
constexpr int GEMS = 4;

}  // namespace

engine::RefPtr<OfferPopup> OfferPopup::create(int) {
    return engine::createWith(&OfferPopup::initWithParams);
}

bool OfferPopup::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    // The offer at index 0 must exist in the configuration, because its fields are read without a
    // check.
    const PaymentInfo* entry = PaymentConfig::getOfferInfo(0);
    PopupBuilder::addPicture(c, BACKGROUND, 0.f, -18.f, 0);
    PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 229.f, 1);
    PopupBuilder::addText(c, 305, 75, "popup_sans_014", 45, "popup_title_firstoffer", 31.f, 225.f,
                          2);
    PopupBuilder::addText(c, 460, 50, "popup_arial_018", 24, "popup_msg_firstoffer", 0.f, 144.f, 2);
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 509.f, 275.f, 0.f, -18.f, 1);
    // Each half is checked for itself, so a pack with one gem half shows one bundle and leaves the
    // other side empty. The plus is added either way.
    if (entry->productKind == GEMS && entry->amount >= 1) {
        engine::RefPtr<engine::Node> first = getCreateGemContent(entry->amount);
        first->setPosition(-120.f, -20.f);
        first->setTag(TAG_FIRST_BUNDLE);
        c->addChild(first, 2);
    }
    if (entry->secondKind == GEMS && entry->secondAmount > 0) {
        engine::RefPtr<engine::Node> second = getCreateGemContent(entry->secondAmount);
        second->setPosition(120.f, -20.f);
        second->setTag(TAG_SECOND_BUNDLE);
        c->addChild(second, 2);
    }
    if (engine::Node* plus = PopupBuilder::addPicture(c, PLUS, 0.f, -30.f, 3)) {
        plus->setTag(TAG_PLUS);
    }
    const std::string key = entry->key;
    if (SpriteButton* price = ShopUi::addPriceButton(
            c, ImageManager::getSprite(PRICE_BUTTON), DOLLAR_ICON, 70.f, "popup_arial_011", 35,
            StringUtil::getFtoS(entry->dollar), 55, 12.f, -200.f,
            [this, key] { onBuyHandler(key); }, 3)) {
        price->setParam(key);
        price->setTag(TAG_PRICE);
    }
    // The badge overlaps the left part of the price button, so it sits at 4, above the button's 3,
    // with its text at 5.
    PopupBuilder::addPicture(c, SALE, -82.f, -200.f, 4);
    std::string sale;
    // The percent sign goes in as an argument, because a bare one in the format would start a
    // conversion. A salePercent of 50 gives "50%".
    StringUtil::formatStr(sale, "%d%s", entry->salePercent, "%");
    if (TextBox* text =
            ShopUi::addPlainText(c, 80, 40, "popup_arial_008", 26, sale, -82.f, -192.f, 5)) {
        text->setTag(TAG_SALE_TEXT);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 254.f, 176.f, [this] { onClose(); }, 5)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

// Makes one bundle as a loose node with its parts placed around its own origin; the caller
// positions, tags and adds it. The amount's tag has the same number as TAG_FIRST_BUNDLE, which
// does not clash because it is looked up under the bundle, not the content.
engine::RefPtr<engine::Node> OfferPopup::getCreateGemContent(int amount) {
    engine::RefPtr<engine::Node> bundle = engine::Node::create();
    PopupBuilder::addPicture(bundle, BUNDLE, 0.f, 0.f, 0);
    PopupBuilder::addText(bundle, 108, 45, "popup_sans_006", 30, "common_txt_gem", 0.f, 84.f, 1);
    if (TextBox* text = ShopUi::addPlainText(bundle, 108, 40, "btn_sans_007", 40,
                                             std::to_string(amount), 0.f, -70.f, 1)) {
        text->setTag(BUNDLE_AMOUNT_TAG);
    }
    return bundle;
}

void OfferPopup::onBuyHandler(const std::string& key) {
    PaymentInfo* entry = PaymentConfig::getPaymentInfo(key);
    // The reference in the callback keeps the popup alive until the store answers, even if the
    // player closes it first.
    engine::RefPtr<OfferPopup> self(this);
    IapUtil::getInstance()->buyProduct(
        entry->productId, [self] { self->onBuyCallbackHandler(); }, IapUtil::PAY_STORE, 0);
}

void OfferPopup::onBuyCallbackHandler() {
    // The offer is cleared even when the popup has already left the scene; only the closing
    // depends on it still being shown.
    UserInfo::getInstance()->setOffer(0, 0);
    if (getParent() && !isClosing()) {
        onClose();
    }
}

SpriteButton* OfferPopup::getPriceButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_PRICE));
}
