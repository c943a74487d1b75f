/*
 * Runs the offer made when the time is over: play on for gems or for a rewarded video. Both ways
 * end in onBuyCallbackHandler, which fills the result and closes the popup. The gem way gets there
 * from the purchase hook, the video way after the reward is reported and the server has accepted
 * it. The steps that wait for an answer hold a counted reference to the popup, and a user-info
 * event refreshes the gem count in the meantime.
 */
#include "popups/stage/OutOfPopup.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "data/PaymentInfo.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "popups/stage/StageEconomy.h"
#include "stage/StageInfo.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char OFFER_PANEL[] = "images/common/cbg/cbg_green.png";
constexpr char TEARS[] = "images/common/character/tears.png";
constexpr char SHADOW[] = "images/common/character/shadow.png";
constexpr char THIRTY_SECONDS[] = "images/popup/shop/icon_30sec.png";
constexpr char GEM_BUTTON[] = "images/common/btn/btn_sb.png";
constexpr char WATCH_BUTTON[] = "images/common/btn/btn_sy.png";
constexpr char GEM_ICON[] = "images/common/icon/dia_s.png";
constexpr char WATCH_ICON[] = "images/common/icon/watch_s.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char FAILED_SOUND[] = "sound/stage/stage_failed.mp3";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};

}  // namespace

engine::RefPtr<OutOfPopup> OutOfPopup::create(int kind, int stage, bool flag) {
    return engine::createWith(&OutOfPopup::initWithParams, kind, stage, flag);
}

bool OutOfPopup::initWithParams(int popupKind, int forStage, bool withFlag) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    const bool timeOver = popupKind == POPUP_TIME_OVER;
    // Only the time-over kind has content; the others show the bare frame.
    engine::Node* frame = timeOver ? PopupBuilder::addNineSlice(getContent(), FRAME, FRAME_INSETS,
                                                                577.f, 411.f, 0.f, -2.f)
                                   : PopupBuilder::addPicture(getContent(), FRAME, 0.f, -2.f);
    if (frame) {
        frame->setTag(TAG_FRAME);
    }
    auto holder = engine::Node::create();
    holder->setTag(TAG_CONTENT);
    getContent()->addChild(holder, 1);
    // Set before createTimeOver, which builds its pieces into this node. It is a plain pointer:
    // the holder lives on as a child of the content node once the local reference is gone.
    contentNode = holder;
    stage = forStage;
    flag = withFlag;
    kind = popupKind;
    if (timeOver) {
        createTimeOver();
    }
    // The listener is added for every kind. Kinds other than time over have no gem count box, so
    // gemCount stays null and the update does nothing.
    auto listener = engine::EventListenerCustom::create(
        EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { onBuyGoldUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    return true;
}

void OutOfPopup::createTimeOver() {
    engine::Node* c = contentNode;
    if (TextBox* title = PopupBuilder::addText(c, 430, 60, "popup_sans_002", 45,
                                               "popup_title_timeover", 0.f, 151.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    if (TextBox* message = PopupBuilder::addText(c, 320, 45, "popup_arial_011", 24,
                                                 "popup_msg_timeover", 0.f, 108.f, 2)) {
        message->setTag(TAG_MESSAGE);
    }
    // Layers go by z: the brown panels and the shadow at 0, the tears picture and the offer panel
    // at 1, texts and loose icons at 2, buttons at 3.
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 527.f, 196.f, 0.f, -18.f, 0);
    PopupBuilder::addPicture(c, TEARS, -151.f, 10.f, 1, 172.f, 158.f);
    PopupBuilder::addPicture(c, SHADOW, -154.f, -91.f, 0, 111.f, 24.f);
    PopupBuilder::addNineSlice(c, OFFER_PANEL, PANEL_INSETS, 287.f, 166.f, 104.f, -17.f, 1);
    PopupBuilder::addText(c, 120, 25, "popup_arial_011", 18, "popup_txt_play_on_with", 42.f, 43.f,
                          2);
    PopupBuilder::addPicture(c, THIRTY_SECONDS, 45.f, -23.f, 2);
    addOffer();

    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 527.f, 53.f, 0.f, -155.f, 0);
    engine::RefPtr<TextBox> label =
        TextBox::create(200, 55, "popup_arial_011", 24, ALIGN_LEFT, OVERFLOW_SHRINK, 0, 0);
    if (label) {
        label->setCode("popup_txt_current_gem");
        label->setPosition(-144.f, -155.f);
        c->addChild(label, 2);
    }
    engine::RefPtr<TextBox> gems =
        TextBox::create(170, 55, "popup_arial_011", 24, ALIGN_RIGHT, OVERFLOW_SHRINK, 0, 0);
    if (gems) {
        gems->addLeftIcon(ImageManager::getSprite(GEM_ICON).get(), 15, 1);
        gems->setPosition(130.f, -155.f);
        gems->setTag(TAG_GEM_COUNT);
        c->addChild(gems, 2);
        // gemCount has to be set before the update call, which writes through it and does nothing
        // while it is null. That call also gives the box its first number, as it is created
        // without text.
        gemCount = gems;
        onBuyGoldUpdate();
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 267.f, 179.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    SoundManager::getInstance()->playSound(FAILED_SOUND);
}

void OutOfPopup::addOffer() {
    PaymentInfo* product = PaymentConfig::getPaymentInfo(ONE_MORE_KEY);
    // Without the product neither button is added, and the popup is left with its texts and the
    // close button.
    if (!product) {
        return;
    }
    SpriteButton* gem = PopupBuilder::addPictureButton(
        contentNode, GEM_BUTTON, 162.f, -17.f, [this] { onGoldBuyHandler(ONE_MORE_KEY); }, 3);
    if (gem) {
        gem->addIcon(ImageManager::getSprite(GEM_ICON).get(), 25.f, 1.f);
        gem->setTextBox("popup_arial_011", 24, "", 25, 2, 2);
        if (TextBox* price = gem->getTextBox()) {
            price->setText(std::to_string(product->gem));
        }
        gem->setParam(ONE_MORE_KEY);
        gem->setTag(TAG_GEM_BUTTON);
    }
    // On this store the gem button stands alone, so it keeps the y of -17 it was made with.
    if (getStore() == "amazon") {
        return;
    }
    if (gem) {
        // Two buttons share the panel here: the gem button moves up from -17 to 5 and the video
        // button sits at -47, which leaves 52 between them.
        gem->setPositionY(5.f);
    }
    SpriteButton* watch = PopupBuilder::addPictureButton(
        contentNode, WATCH_BUTTON, 162.f, -47.f, [this] { onWatchAdHandler(ONE_MORE_KEY); }, 3);
    if (watch) {
        watch->addIcon(ImageManager::getSprite(WATCH_ICON).get(), 25.f, 1.f);
        watch->setTextBox("popup_arial_012", 18, "common_button_watch", 25, 2, 2);
        watch->setParam(ONE_MORE_KEY);
        // Readiness is read once while the button is built, so onWatchAdHandler asks again at the
        // click in case it has changed.
        watch->setEnabled(StageEconomy::isVideoReady(VIDEO_PLACEMENT));
        watch->setTag(TAG_WATCH_BUTTON);
    }
}

void OutOfPopup::onGoldBuyHandler(const std::string& key) {
    PaymentInfo* product = PaymentConfig::getPaymentInfo(key);
    if (!product) {
        return;
    }
    // The coin balance is what the popup shows as gems. At a price of 10, a balance of 10 goes on
    // to the purchase, while 9 opens the gem shop if that hook is set. The popup stays open behind
    // it, and the user-info event then shows the new balance.
    if (UserInfo::getInstance()->getCoin() < product->gem) {
        if (StageEconomy::m_OpenGemShop) {
            StageEconomy::m_OpenGemShop();
        }
        return;
    }
    if (StageEconomy::m_BuyWithGems) {
        // The counted reference keeps the popup alive until the purchase answers, even if the
        // player closes it first. If the hook is not set, the click does nothing.
        engine::RefPtr<OutOfPopup> self(this);
        StageEconomy::m_BuyWithGems(product, [self] { self->onBuyCallbackHandler(); });
    }
}

void OutOfPopup::onBuyCallbackHandler() {
    // The purchase or the server can answer after the player has pressed close. The result must
    // not change then, and onClose must not run a second time.
    if (isClosing()) {
        return;
    }
    Result r = getResult();
    r.value = stage;
    r.extra = flag ? 1 : 0;
    r.flag = true;
    setResult(r);
    onClose();
}

void OutOfPopup::onWatchAdHandler(const std::string& key) {
    // These checks come before the progress display is shown, because from then on it is the
    // callbacks that hide it again.
    if (!PaymentConfig::getPaymentInfo(key) || !StageEconomy::isVideoReady(VIDEO_PLACEMENT) ||
        !StageEconomy::m_PlayVideo) {
        return;
    }
    GameManager::getInstance()->showProgress(false);
    engine::RefPtr<OutOfPopup> self(this);
    StageEconomy::m_PlayVideo(VIDEO_PLACEMENT,
                              [self](bool rewarded) { self->onRewardCallbackHandler(rewarded); });
}

void OutOfPopup::onRewardCallbackHandler(bool rewarded) {
    // Without a reward nothing is sent to the server: the progress display goes away and the popup
    // stays open with no result set. With a reward the display stays up until the server has
    // answered.
    if (!rewarded) {
        GameManager::getInstance()->hideProgress();
        return;
    }
    // There may be no current stage info, in which case the request goes out with landmark false.
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    const bool landmark = info && info->isLandmark;
    engine::RefPtr<OutOfPopup> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postStageAdsItem(
        stage, landmark, [self](bool success, rapidjson::Document& answer) {
            self->onAdsItemHandler(success, answer);
        }));
}

void OutOfPopup::onAdsItemHandler(bool success, rapidjson::Document& answer) {
    // Hidden first and whatever the answer, so a failed request does not leave the progress
    // display up. This ends what onWatchAdHandler began.
    GameManager::getInstance()->hideProgress();
    // The order of the tests matters: rapidjson's HasMember may be called on an object only. A
    // failed request, a missing status or one other than 0 grants nothing and leaves the popup
    // open.
    if (success && answer.IsObject() && answer.HasMember("packet_status") &&
        JsonUtil::getInt(answer, "packet_status", -1) == 0) {
        onBuyCallbackHandler();
    }
}

void OutOfPopup::onBuyGoldUpdate() {
    if (gemCount) {
        gemCount->setText(StringUtil::getStringToPrice(UserInfo::getInstance()->getCoin()));
    }
}

SpriteButton* OutOfPopup::getButton(int tag) const {
    // Searches the inner holder, whose tags overlap those outside it: 1 is the frame in the outer
    // node but the title in here. A tag that belongs to something other than a button gives null
    // through the cast.
    return contentNode ? dynamic_cast<SpriteButton*>(contentNode->getChildByTag(tag)) : nullptr;
}
