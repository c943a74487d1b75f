/*
 * Shows three gift tiles in a popup, lets the player pick one and asks the server to grant the
 * hints it holds. A pick goes from the group's onSelect to onChangeHandler, which stores the
 * position and hint count and sends the request; the answer arrives in onRequestCompleted, which
 * either closes the popup or records the hints and opens the tiles. The stored choice links the
 * two halves: zero means nothing is chosen yet, and positions count from 1.
 */
#include "travel/LandMarkReward.h"

#include <rapidjson/document.h>

#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "travel/GiftGroup.h"
#include "travel/LandMarkGift.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/popup/stage/frame_landmark.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{100.f, 33.f, 6.f, 0.f};
constexpr int GIFT_GAP = 5;

}  // namespace

engine::RefPtr<LandMarkReward> LandMarkReward::create(int episode) {
    return engine::createWith(&LandMarkReward::initWithParams, episode);
}

bool LandMarkReward::initWithParams(int city) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    episode = city;
    addContent(PopupBuilder::nineSlice(FRAME, FRAME_INSETS, 532.f, 427.f), 480.f, 320.f, true, 0);
    if (auto title =
            TextBox::create(420, 50, "popup_sans_012", 45, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0)) {
        title->setCode("popup_title_landmark_reward");
        addContent(title, 480.f, 147.f, true, 2);
    }
    message = TextBox::create(560, 40, "popup_arial_011", 24, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (message) {
        message->setCode("popup_msg_landmark_reward");
        addContent(message, 480.f, 195.f, true, 2);
    }
    giftGroup = GiftGroup::create(GIFT_GAP);
    for (int i = 0; i < GIFTS; ++i) {
        if (auto gift = LandMarkGift::create(0, 0)) {
            giftGroup->addButton(gift);
        }
    }
    giftGroup->updateRange();
    // The popup owns the group and the group owns this callback, so it captures a plain pointer; a
    // counted reference here would form a cycle.
    giftGroup->onSelect = [this](int position) { onChangeHandler(position); };
    // The group lays its row one box height below its own origin, between the message and
    // the button.
    addContent(giftGroup, 317.f, 122.f, true, 2);

    okButton = SpriteButton::create(
        PopupBuilder::nineSlice(YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f).get(), false);
    if (okButton) {
        okButton->setTextBox("btn_sans_001", 35, "common_button_ohyeah", 0, 0, 0);
        okButton->setClickHandler([this](void*) { onClose(); });
        addContent(okButton, 480.f, 479.f, true, 3);
    }
    const UserEpisode* record = UserInfo::getInstance()->findEpisode(episode);
    // Hints already stored for this city mean the gift was taken, so the group gets the same call
    // as after a fresh choice.
    if (record && record->getRewardHint() > 0) {
        giftGroup->buttonSelected();
        if (okButton) {
            okButton->setEnabled(true);
        }
    }
    return true;
}

void LandMarkReward::onChangeHandler(int position) {
    LandMarkGift* gift = getGift(position);
    // Only the first valid pick counts: once chosen is set, later ones are dropped, so one popup
    // sends at most one request.
    if (!gift || chosen != 0) {
        return;
    }
    giftGroup->buttonSelected();
    chosen = position;
    chosenHints = gift->getHintCount();
    GameManager::getInstance()->showProgress(false);
    // The callback's reference keeps the popup alive until the answer arrives, even if it has been
    // closed by then.
    engine::RefPtr<LandMarkReward> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postLandmarkReward(
        episode, chosenHints,
        [self](bool ok, rapidjson::Document& answer) { self->onRequestCompleted(ok, answer); }));
}

void LandMarkReward::onRequestCompleted(bool ok, rapidjson::Document& answer) {
    GameManager::getInstance()->hideProgress();
    // The default of -1 makes an answer without a status count as refused, and a failed request is
    // never read at all.
    if (!ok || JsonUtil::getInt(answer, "packet_status", -1) != 0) {
        // Refused: the gift stays open, to be chosen another time.
        onClose();
        return;
    }
    if (UserEpisode* record = UserInfo::getInstance()->findEpisode(episode)) {
        record->setRewardHint(chosenHints);
    }
    // The current city can have a record object of its own beside the one in the list, so both are
    // given the hints.
    if (UserEpisode* current = UserInfo::getInstance()->getCurrentEpisodeRecord();
        current && current->getEpisode() == episode) {
        current->setRewardHint(chosenHints);
    }
    UserInfo::getInstance()->setUserInfo(answer);
    SoundManager::getInstance()->playSound(REWARD_SOUND);
    if (okButton) {
        okButton->setEnabled(true);
    }
    if (message) {
        message->setCode("popup_msg_landmark_reward_cong");
    }
    for (int p = 1; p <= GIFTS; ++p) {
        if (LandMarkGift* gift = getGift(p)) {
            // All three tiles open, but only the picked one is flagged: with chosen at 2, tiles 1
            // and 3 open without glow or rise.
            gift->openGift(p == chosen);
        }
    }
}

LandMarkGift* LandMarkReward::getGift(int position) const {
    const auto buttons =
        giftGroup ? giftGroup->getButtonList() : std::vector<engine::RefPtr<SelectButton>>{};
    // Positions start at 1 while the list starts at 0, so position 3 reads index 2, and 0 or 4
    // gives null with three tiles.
    if (position < 1 || position > static_cast<int>(buttons.size())) {
        return nullptr;
    }
    return dynamic_cast<LandMarkGift*>(buttons[static_cast<std::size_t>(position - 1)].get());
}
