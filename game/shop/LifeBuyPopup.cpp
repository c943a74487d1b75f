/*
 * Builds a popup that sells lives for gems or for a watched video, and reports the outcome to its
 * opener through the popup result. The fixed frame is made at init, and everything that depends on
 * user data or the pack list at the first onEnter. A gem card goes through buyProduct to its
 * callback. The video card runs a chain: ask the server for an ad id, play the video, claim the
 * reward with that id. Both routes end in closeGranted, which sets the result before closing,
 * while a failed step in the video chain closes with no granted result. Meanwhile update refreshes
 * the countdown and closes the popup once lives are full.
 */
#include "shop/LifeBuyPopup.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/AdExchange.h"
#include "shop/GoldBuyPopup.h"
#include "shop/IapUtil.h"
#include "shop/ShopUi.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char TITLE_PLATE[] = "images/common/cbg/cbg_title.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char ADD_FILM[] = "images/popup/shop/add_film.png";
constexpr char CARD[] = "images/common/cbg/cbg_brown.png";
constexpr char FILM[] = "images/common/item/film.png";
constexpr char WATCH_BUTTON[] = "images/common/btn/btn_sy.png";
constexpr char GEM_BUTTON[] = "images/common/btn/btn_sb.png";
constexpr char WATCH_ICON[] = "images/common/icon/watch_s.png";
constexpr char GEM_ICON[] = "images/common/icon/dia_s.png";
// The productId that turns a catalogue entry into the video card; other entries become gem cards.
constexpr char REWARD_VIDEO[] = "REWARD_VIDEO";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect CARD_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BUTTON_INSETS{40.f, 23.f, 30.f, 0.f};
constexpr char UPDATE_KEY[] = "lifebuy.update";

// Texts and icons that lie on a plate at Z_PIECE use Z_BUTTON too, so that they are drawn above
// it.
constexpr int Z_FRAME = 0;
constexpr int Z_PIECE = 1;
constexpr int Z_BUTTON = 2;

}  // namespace

engine::RefPtr<LifeBuyPopup> LifeBuyPopup::create(int stage, bool flag) {
    return engine::createWith(&LifeBuyPopup::initWithParams, stage, flag);
}

// lifeSeconds counts up towards LIFE_SECONDS, so the time left is the difference: 50 leaves 130
// seconds, shown as 02:10. Exactly 180 still goes to the formatter as 0; larger values take the
// fixed text, which keeps negative numbers out of the formatter.
std::string LifeBuyPopup::getCountdownText(int lifeSeconds) {
    if (lifeSeconds > LIFE_SECONDS) {
        return "00:00";
    }
    return StringUtil::getSecondToTimeString(LIFE_SECONDS - lifeSeconds, true, false);
}

bool LifeBuyPopup::initWithParams(int stageNumber, bool stageFlag) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    stage = stageNumber;
    flag = stageFlag;
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 651.f, 388.f, 0.f, -26.f, Z_FRAME)
        ->setTag(TAG_FRAME);
    PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 159.f, Z_PIECE);
    if (TextBox* title = PopupBuilder::addText(c, 250, 45, "popup_sans_006", 30,
                                               "popup_title_film_buy", 0.f, 180.f, Z_PIECE)) {
        title->setTag(TAG_TITLE);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 302.f, 148.f, [this] { onClose(); }, Z_BUTTON)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

void LifeBuyPopup::onEnter() {
    BasePopup::onEnter();
    // The popup can enter the scene more than once. Without this guard a second entry would add
    // the cards, the texts, the listener and the schedule again.
    if (entered) {
        return;
    }
    entered = true;
    engine::Node* c = getContent();
    UserInfo* user = UserInfo::getInstance();
    PopupBuilder::addPicture(c, ADD_FILM, 0.f, 98.f, Z_PIECE);
    countdown = ShopUi::addPlainText(c, 100, 55, "popup_sans_005", 28,
                                     getCountdownText(user->getLifeSeconds()), 54.f, 98.f, Z_PIECE);
    if (countdown) {
        countdown->setTag(TAG_COUNTDOWN);
    }
    addCards();
    PopupBuilder::addNineSlice(c, CARD, FRAME_INSETS, 620.f, 53.f, 0.f, -166.f, Z_PIECE);
    PopupBuilder::addText(c, 200, 55, "popup_arial_011", 24, "popup_txt_current_gem", -187.f,
                          -166.f, Z_BUTTON);
    gemCounter = ShopUi::addPlainText(c, 260, 55, "popup_arial_011", 24,
                                      StringUtil::getStringToPrice(user->getCoin()), 127.f, -166.f,
                                      Z_BUTTON);
    if (gemCounter) {
        gemCounter->setTag(TAG_GEMS);
        if (engine::RefPtr<engine::Sprite> gem = ImageManager::getSprite(GEM_ICON)) {
            gemCounter->addIcon(gem.get(), 6, true);
        }
    }
    // The gem counter is refreshed by this event, while the countdown is polled in update.
    auto listener = engine::EventListenerCustom::create(
        EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { onBuyGoldUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    schedule([this](float dt) { update(dt); }, 0.f, UPDATE_KEY);
}

void LifeBuyPopup::addCards() {
    const std::vector<PaymentInfo*> packs =
        PaymentConfig::getPaymentList(PaymentConfig::LIST_FILM, 0, "type_shop");
    // The row needs at least three packs; with fewer the popup closes and no card is made.
    if (packs.size() < 3) {
        onClose();
        return;
    }
    const int n = static_cast<int>(packs.size());
    for (int i = 0; i < n; ++i) {
        PaymentInfo* entry = packs[static_cast<std::size_t>(i)];
        engine::RefPtr<engine::Node> card = engine::Node::create();
        // Centres the row: cards are 150 wide and 155 apart. With n = 3 the first is at 0 - 231 +
        // 76 = -155, then come 0 and 155; with n = 4 they run from -232 to 233.
        card->setPosition(static_cast<float>(155 * i - 77 * n + 76), -30.f);
        card->setTag(TAG_FIRST_CARD + i);
        getContent()->addChild(card, Z_PIECE);
        PopupBuilder::addNineSlice(card, CARD, CARD_INSETS, 150.f, 180.f, 0.f, 0.f, 0);
        PopupBuilder::addPicture(card, FILM, -20.f, 30.f, 1);
        SpriteButton* button = nullptr;
        if (entry->productId == REWARD_VIDEO) {
            ShopUi::addPlainText(card, 55, 40, "popup_sans_005", 35,
                                 ShopUi::getAmountText(AD_LIVES), 28.f, 25.f, 2);
            button = ShopUi::addPriceButton(
                card, PopupBuilder::nineSlice(WATCH_BUTTON, BUTTON_INSETS, 130.f, 45.f), WATCH_ICON,
                24.f, "popup_arial_012", 24, "", 40, 0.f, -55.f, [this] { onWatchAdHandler(); }, 2);
            if (button) {
                button->setTextCode("common_button_watch");
                // Readiness is read once, when the card is built, so onWatchAdHandler has to ask
                // again at the tap.
                button->setEnabled(UserInfo::getInstance()->isPlayRewardedVideo(true));
            }
        } else {
            ShopUi::addPlainText(card, 55, 40, "popup_sans_005", 35,
                                 ShopUi::getAmountText(entry->amount), 28.f, 25.f, 2);
            // The handler captures a copy of the key rather than the entry pointer, and the pack
            // is looked up again at the tap.
            const std::string key = entry->key;
            button = ShopUi::addPriceButton(
                card, PopupBuilder::nineSlice(GEM_BUTTON, BUTTON_INSETS, 130.f, 45.f), GEM_ICON,
                24.f, "popup_arial_011", 24, std::to_string(entry->gem), 40, 0.f, -55.f,
                [this, key] { onGoldBuyHandler(key); }, 2);
            if (button) {
                button->setParam(key);
            }
        }
        if (button) {
            button->setTag(CARD_BUTTON_TAG);
        }
    }
}

// Finds the card by its tag first, then the button inside it: index 2 means tag 102. The result is
// null when the index has no card or the card got no button.
SpriteButton* LifeBuyPopup::getCardButton(int index) const {
    engine::Node* card = getContentByTag(TAG_FIRST_CARD + index);
    return card ? dynamic_cast<SpriteButton*>(card->getChildByTag(CARD_BUTTON_TAG)) : nullptr;
}

void LifeBuyPopup::update(float) {
    const UserInfo* user = UserInfo::getInstance();
    if (countdown) {
        countdown->setText(getCountdownText(user->getLifeSeconds()));
    }
    // Closing here sets no result, so the opener sees no grant. The isClosing check stops later
    // updates from calling onClose again while the popup is going away.
    if (user->getLife() == user->getLifeMax() && !isClosing()) {
        onClose();
    }
}

void LifeBuyPopup::onBuyGoldUpdate() {
    if (gemCounter) {
        gemCounter->setText(std::to_string(UserInfo::getInstance()->getCoin()));
    }
}

// The key must belong to a known pack, since the entry is read at once. A balance equal to the
// price is enough; a lower one, say 30 against 50, opens the gem shop on top and leaves this popup
// as it is.
void LifeBuyPopup::onGoldBuyHandler(const std::string& key) {
    PaymentInfo* entry = PaymentConfig::getPaymentInfo(key);
    if (UserInfo::getInstance()->getCoin() < entry->gem) {
        GameManager::getInstance()->showPopup(GoldBuyPopup::create(), true);
        return;
    }
    fbEventBuyLife(entry->amount);
    // The callback holds a reference, so the popup object stays alive until the purchase answers,
    // even if update has closed it by then.
    engine::RefPtr<LifeBuyPopup> self(this);
    IapUtil::getInstance()->buyProduct(
        entry->productId, [self] { self->onBuyCallbackHandler(); }, IapUtil::PAY_GEMS, 0);
}

void LifeBuyPopup::onBuyCallbackHandler() {
    GameManager::getInstance()->hideProgress();
    closeGranted();
}

// Hands the stage and flag given at creation back to the opener: stage 12 with the flag set gives
// value 12, extra 1 and flag true. The result must be set before onClose. The parent check covers
// a popup that left the scene while an answer was pending.
void LifeBuyPopup::closeGranted() {
    Result granted;
    granted.value = stage;
    granted.extra = flag ? 1 : 0;
    granted.flag = true;
    setResult(granted);
    if (getParent() && !isClosing()) {
        onClose();
    }
}

// Starts the video chain. The progress view shown here stays up across all the steps, so each way
// out of the later handlers has to hide it. The callbacks hold a reference to keep the popup alive
// between steps.
void LifeBuyPopup::onWatchAdHandler() {
    if (!UserInfo::getInstance()->isPlayRewardedVideo(true)) {
        return;
    }
    GameManager::getInstance()->showProgress(false);
    engine::RefPtr<LifeBuyPopup> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postAdPlay(
        AD_TYPE,
        [self](bool ok, rapidjson::Document& answer) { self->onWatchPlayHandler(ok, answer); }));
}

void LifeBuyPopup::onWatchPlayHandler(bool ok, rapidjson::Document& response) {
    // The id is kept in a member because it is needed again after the video, when the reward is
    // claimed. An empty id means the play was not accepted, and the chain stops before any video.
    adIdx = AdExchange::readAdIdx(ok, response);
    if (adIdx.empty()) {
        GameManager::getInstance()->hideProgress();
        onClose();
        return;
    }
    engine::RefPtr<LifeBuyPopup> self(this);
    AdExchange::playVideo([self](bool rewarded) { self->onWatchCallbackHandler(rewarded); });
}

void LifeBuyPopup::onWatchCallbackHandler(bool rewarded) {
    // Music resumes whether or not the video earned the reward, so this stands before the branch.
    SoundManager::getInstance()->resumeBgm();
    if (!rewarded) {
        GameManager::getInstance()->hideProgress();
        onClose();
        return;
    }
    engine::RefPtr<LifeBuyPopup> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postAdReward(
        AD_TYPE, adIdx, AD_LIVES, [self](bool ok, rapidjson::Document& answer) {
            self->onRewardCallbackHandler(ok, answer);
        }));
}

void LifeBuyPopup::onRewardCallbackHandler(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    // An answer counts as a grant only if the request succeeded and it carries "life"; otherwise
    // the user data is left untouched.
    if (!ok || !JsonUtil::findMember(response, "life")) {
        onClose();
        return;
    }
    // Closing with the result comes before the new user data. Once lives are full, update would
    // close the popup by itself, and without a granted result.
    closeGranted();
    UserInfo::getInstance()->setUserInfo(response);
}
