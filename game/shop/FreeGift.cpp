/*
 * Offers a gem gift for watching a video and walks through the exchange in a chain of callbacks.
 * The amount is drawn once when the popup opens, shown, and later sent with the reward request.
 * The watch button asks the server for an ad id, the video plays, the server is told of the
 * reward, and its answer sets the gem balance. A gem picture then flies to the counter, and its
 * landing announces the new balance and closes the popup. A failed step closes the popup without a
 * flight.
 */
#include "shop/FreeGift.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/AdExchange.h"
#include "shop/RewardFlight.h"
#include "text/LanguageManager.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char TITLE_PLATE[] = "images/common/cbg/cbg_title.png";
constexpr char ITEM_PLATE[] = "images/popup/item/cbg.png";
constexpr char GEM[] = "images/common/icon/dia1.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char WATCH_ICON[] = "images/common/icon/watch.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 126.f, 0.f};
constexpr float GEM_COUNTER_X = 20.f;
constexpr int BONUS_STAGE = 4;
constexpr int BONUS_STAGE_GEMS = 15;
// Layers of the popup's content from back to front; the flying gem is on the highest, so it passes
// over the buttons.
constexpr int Z_FRAME = 0;
constexpr int Z_PIECE = 1;
constexpr int Z_BUTTON = 2;
constexpr int Z_FLYING = 3;

}  // namespace

engine::RefPtr<FreeGift> FreeGift::create() {
    return engine::createWith(&FreeGift::initWithParams);
}

std::pair<int, int> FreeGift::getGemRange(int coin) {
    // The bounds are exclusive at the top: 29 gems still give 8 to 13, 30 gives 6 to 11, 299 the
    // same, and 300 gives 5 to 10.
    if (coin < 30) {
        return {8, 13};
    }
    return coin < 300 ? std::pair{6, 11} : std::pair{5, 10};
}

int FreeGift::getGemAmount(int stage, int coin) {
    // Stage 4 skips the draw, so the player's balance has no influence there.
    if (stage == BONUS_STAGE) {
        return BONUS_STAGE_GEMS;
    }
    const auto [low, high] = getGemRange(coin);
    return CommonUtil::getRandom(low, high, 0);
}

bool FreeGift::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    const UserInfo* user = UserInfo::getInstance();
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 440.f, 343.f, 0.f, 6.f, Z_FRAME);
    PopupBuilder::addPicture(c, TITLE_PLATE, 0.f, 176.f, Z_PIECE);
    PopupBuilder::addText(c, 250, 45, "popup_sans_006", 30, "popup_title_free_bonus_gem", 0.f,
                          196.f, Z_BUTTON);
    if (TextBox* note = PopupBuilder::addText(c, 400, 50, "popup_arial_011", 24,
                                              "popup_msg_free_bonus_gem", 0.f, -34.f, Z_BUTTON)) {
        note->setMultiLine(400, 0);
    }
    PopupBuilder::addNineSlice(c, ITEM_PLATE, FRAME_INSETS, 150.f, 136.f, 0.f, 80.f, Z_PIECE);
    PopupBuilder::addPicture(c, GEM, 0.f, 65.f, Z_BUTTON);
    amountText =
        TextBox::create(100, 40, "popup_sans_008", 24, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (amountText) {
        amountText->setTag(TAG_AMOUNT);
        addContent(amountText, 0.f, 125.f, false, Z_BUTTON);
    }
    // This is the one draw for the popup. A second draw later would make the number on the label
    // differ from the one sent to the server.
    setAmount(getGemAmount(user->getStage(), user->getCoin()));

    watchButton = SpriteButton::create(
        PopupBuilder::nineSlice(YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f).get());
    if (watchButton) {
        watchButton->setTextBox("btn_sans_001", 35, "common_button_watch", 65, 0, 0);
        watchButton->addIcon(ImageManager::getSprite(WATCH_ICON).get(), 40.f, 0.f);
        // One video per gift: the button stays off once pressed.
        watchButton->setClickHandler([this](void*) { onWatchAdHandler(); }, false);
        watchButton->setTag(TAG_WATCH);
        addContent(watchButton, 0.f, -108.f, false, Z_BUTTON);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 204.f, 160.f, [this] { onClose(); }, Z_BUTTON)) {
        close->setTag(TAG_CLOSE);
    }
    SoundManager::getInstance()->playSound(OPEN_SOUND);
    return true;
}

// The number is kept even when the label could not be created, because the reward request reads
// the field and not the text.
void FreeGift::setAmount(int gems) {
    amount = gems;
    if (amountText) {
        amountText->setText(std::to_string(amount) + " " +
                            LanguageManager::getInstace()->getText("common_txt_gem"));
    }
}

void FreeGift::onWatchAdHandler() {
    // Once the video is asked for, the popup stays until the exchange ends.
    setClosableByBackKey(false);
    // The progress display stays up across the ad request, the video and the reward request. Each
    // way out of the chain has to hide it, as the handlers below do.
    GameManager::getInstance()->showProgress(false);
    // The captured reference keeps the popup alive until the answer arrives, since the request can
    // outlast the popup's place on screen. The later steps do the same.
    engine::RefPtr<FreeGift> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postAdPlay(
        AD_TYPE,
        [self](bool ok, rapidjson::Document& answer) { self->onWatchPlayHandler(ok, answer); }));
}

void FreeGift::onWatchPlayHandler(bool ok, rapidjson::Document& response) {
    adIdx = AdExchange::readAdIdx(ok, response);
    // An empty id means there is no ad to play, so the exchange ends here and no reward is asked
    // for. Otherwise the id is kept, as the reward request must name the same ad.
    if (adIdx.empty()) {
        GameManager::getInstance()->hideProgress();
        onClose();
        return;
    }
    engine::RefPtr<FreeGift> self(this);
    AdExchange::playVideo([self](bool rewarded) { self->onWatchCallbackHandler(rewarded); });
}

void FreeGift::onWatchCallbackHandler(bool rewarded) {
    // The music resumes before the result is looked at, so it comes back whether or not the video
    // earned the reward.
    SoundManager::getInstance()->resumeBgm();
    if (!rewarded) {
        GameManager::getInstance()->hideProgress();
        onClose();
        return;
    }
    engine::RefPtr<FreeGift> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postAdReward(
        AD_TYPE, adIdx, amount, [self](bool ok, rapidjson::Document& answer) {
            self->onRewardCallbackHandler(ok, answer);
        }));
}

void FreeGift::onRewardCallbackHandler(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    // An answer without "coin" counts as a failure even if the request went through, because there
    // would be no balance to store.
    if (!ok || !JsonUtil::findMember(response, "coin")) {
        onClose();
        return;
    }
    // The server's figure replaces the balance and is not added to it: with 20 gems and a gift of
    // 10, an answer of 30 stores 30. The event that announces it waits for the end of the flight.
    UserInfo::getInstance()->setCoin(JsonUtil::getInt(response, "coin"));
    flyGems();
}

void FreeGift::flyGems() {
    engine::RefPtr<engine::Sprite> gem = ImageManager::getSprite(GEM);
    // Without a picture there is no flight to wait for, so the end step runs directly; otherwise
    // the balance would not be announced and the popup would stay open.
    if (!gem) {
        onActionComplete();
        return;
    }
    addContent(gem, 0.f, 65.f, false, Z_FLYING);
    gem->setTag(TAG_FLYING);
    // The flight is the popup's own child, so it cannot outlive the popup.
    gem->runAction(RewardFlight::toCounter(GEM_COUNTER_X, [this] { onActionComplete(); }));
}

void FreeGift::onActionComplete() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_UPDATE_USERINFO);
    // The balance is announced in either case, but a popup already on its way out must not be
    // closed a second time.
    if (!isClosing()) {
        onClose();
    }
}
