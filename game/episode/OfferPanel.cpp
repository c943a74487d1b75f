/*
 * Decides once, on first entering the scene, whether an offer is running, and if so builds its
 * badge and schedules update. From then on update watches the offer's type and remaining seconds
 * and removes the badge when either runs out. A press on the badge reads the offer type afresh and
 * opens the matching popup.
 */
#include "episode/OfferPanel.h"

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "shop/BlackFridayOffer.h"
#include "shop/OfferPopup.h"
#include "shop/ShopUi.h"
#include "shop/ValentineOffer.h"
#include "shop/XmasOffer.h"
#include "text/StringUtil.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FIRST_OFFER_BADGE[] = "images/panels/cbg_offer.png";
// The order follows the offer types from 2 to 4, since build indexes the array with the type minus
// 2.
constexpr const char* SEASON_BADGES[] = {"images/panels/bf_offer_icon.png",
                                         "images/panels/xmas_offer_icon.png",
                                         "images/panels/valentine_offer_icon.png"};
constexpr char UPDATE_KEY[] = "offerpanel.update";
constexpr int FIRST_OFFER = 1;
constexpr int LAST_SEASON = 4;

std::string countdownText() {
    return StringUtil::getSecondToTimeString(UserInfo::getInstance()->getOfferSeconds(), false,
                                             false);
}

}  // namespace

engine::RefPtr<OfferPanel> OfferPanel::create() {
    return engine::createWith(&OfferPanel::init);
}

bool OfferPanel::init() {
    return engine::Node::init();
}

engine::RefPtr<BasePopup> OfferPanel::createOfferPopup(int offerType) {
    switch (offerType) {
        case 1:
            return OfferPopup::create(1);
        case 2:
            return BlackFridayOffer::create();
        case 3:
            return XmasOffer::create();
        case 4:
            return ValentineOffer::create();
        default:
            return nullptr;
    }
}

void OfferPanel::onEnter() {
    engine::Node::onEnter();
    if (!built) {
        // Set before build looks at the offer, so a panel entered while none is running stays
        // empty when it is entered again.
        built = true;
        build();
    }
}

void OfferPanel::build() {
    const UserInfo* user = UserInfo::getInstance();
    const int type = user->getOfferType();
    // This range also guards the array index below: type 2 picks entry 0 and type 4 picks entry 2,
    // the last one.
    if (type < FIRST_OFFER || type > LAST_SEASON || user->getOfferSeconds() < 1) {
        return;
    }
    const char* picture = type == FIRST_OFFER ? FIRST_OFFER_BADGE : SEASON_BADGES[type - 2];
    badge = PopupBuilder::addPictureButton(this, picture, 0.f, 0.f, [this] { onOfferHander(); });
    if (!badge) {
        return;
    }
    badge->setTag(TAG_BADGE);
    // Season badges get neither title nor countdown, so countdown stays null for them and update
    // has to test it.
    if (type == FIRST_OFFER) {
        engine::Node* canvas = badge->getCanvas();
        PopupBuilder::addText(canvas, 120, 35, "popup_sans_014", 22, "popup_title_firstoffer", 10.f,
                              22.f, 1);
        countdown = ShopUi::addPlainText(canvas, 120, 35, "popup_sans_014", 20, countdownText(),
                                         10.f, -7.f, 1);
        if (countdown) {
            countdown->setTag(TAG_COUNTDOWN);
            countdown->changeTextColor({255, 255, 255, 255});
        }
    }
    // The interval is 0 so the end of the offer is noticed promptly; the slower text refresh is
    // timed inside update. removeBadge stops the calls by the same key.
    schedule([this](float dt) { update(dt); }, 0.f, UPDATE_KEY);
}

void OfferPanel::update(float dt) {
    const UserInfo* user = UserInfo::getInstance();
    if (user->getOfferType() == 0 || user->getOfferSeconds() < 1) {
        removeBadge();
        return;
    }
    elapsed += dt;
    if (elapsed > REFRESH_SECONDS) {
        // Subtracting keeps the remainder: 0.51 leaves 0.01 for the next round, so the refreshes
        // don't drift as they would with a reset to zero.
        elapsed -= REFRESH_SECONDS;
        if (countdown) {
            countdown->setText(countdownText());
        }
    }
}

void OfferPanel::removeBadge() {
    unschedule(UPDATE_KEY);
    // The countdown sits on the badge's canvas, so both references are dropped together and the
    // getters return null afterwards.
    countdown = nullptr;
    if (badge) {
        badge->removeFromParent();
        badge = nullptr;
    }
}

void OfferPanel::onOfferHander() {
    // A type without a popup gives null, and the press then does nothing.
    if (engine::RefPtr<BasePopup> popup =
            createOfferPopup(UserInfo::getInstance()->getOfferType())) {
        GameManager::getInstance()->showPopup(popup, false);
    }
}
