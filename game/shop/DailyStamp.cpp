/*
 * Shows a row of daily reward cards and lets the player claim today's. Building the popup ends
 * with a first request, whose answer sets today, marks the cards and enables the button. A tap
 * sends the second request; its answer updates the user's counters and starts the reward's flight,
 * and the end of the flight announces the new counters and closes the popup. The button stays off
 * until the first answer because the flight needs today.
 */
#include "shop/DailyStamp.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/DailyStampItem.h"
#include "shop/RewardFlight.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown2.png";
constexpr char FRAME_SHADOW[] = "images/common/frame/frame_shadow.png";
constexpr char TITLE_RIBBON[] = "images/popup/daily/frame_title.png";
constexpr char CARD_PAGE[] = "images/popup/daily/cbg.png";
constexpr char SPEECH[] = "images/popup/daily/talkbox.png";
constexpr char CHARACTER[] = "images/common/character/normal.png";
constexpr char CHARACTER_SHADOW[] = "images/common/character/shadow.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char GEM[] = "images/common/icon/dia1.png";
constexpr char HINT[] = "images/common/item/hint.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 106.f, 0.f};
// The reward kinds that have a picture and a counter to fly to; flyReward treats others as having
// neither.
constexpr int KIND_GEMS = 4;
constexpr int KIND_HINTS = 5;
constexpr int STATUS_OK = 0;
constexpr int Z_CARD_TODAY = 1;
constexpr int Z_FLYING = 2;

// Four cards to a row, counted from 0: day 4 gives 3 and day 5 gives 0 again. Days start at 1.
int column(int day) {
    return (day - 1) % 4;
}

}  // namespace

engine::RefPtr<DailyStamp> DailyStamp::create() {
    return engine::createWith(&DailyStamp::initWithParams);
}

// Positions inside the unscaled card container. The second row starts 67 further right, half a
// card step: day 3 is at (174, 100), day 6 at (107, -77).
engine::Vec2 DailyStamp::getCardPosition(int day) {
    const float c = static_cast<float>(column(day));
    return day <= 4 ? engine::Vec2{134.f * c - 94.f, 100.f} : engine::Vec2{134.f * c - 27.f, -77.f};
}

// The reward flies outside the scaled container, so the card's x is multiplied by the container's
// scale here. The y values are used as they stand, without scaling.
engine::Vec2 DailyStamp::getFlightStart(int day) {
    const float c = static_cast<float>(column(day));
    return day <= 4 ? engine::Vec2{(134.f * c - 94.f) * CONTAINER_SCALE, 102.f}
                    : engine::Vec2{(134.f * c - 27.f) * CONTAINER_SCALE, -56.f};
}

bool DailyStamp::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    cardContainer = engine::Node::create();
    engine::Node* c = cardContainer.get();
    // Drawn in the order added; today's card alone comes to the front.
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 817.f, 505.f, 0.f, -17.f);
    PopupBuilder::addPicture(c, FRAME_SHADOW, -182.f, -13.f);
    PopupBuilder::addPicture(c, TITLE_RIBBON, 106.f, 257.f);
    PopupBuilder::addPicture(c, CARD_PAGE, -2.f, -15.f);
    PopupBuilder::addText(c, 250, 54, "popup_sans_006", 38, "popup_title_dailystamp", 107.f, 251.f,
                          2);
    PopupBuilder::addPicture(c, SPEECH, -285.f, 89.f);
    if (TextBox* speech = PopupBuilder::addText(c, 138, 140, "popup_arial_003", 22,
                                                "popup_msg_dailystamp", -283.f, 104.f, 3)) {
        speech->setMultiLine(138, 0);
    }
    PopupBuilder::addPicture(c, CHARACTER_SHADOW, -287.f, -208.f, 0, 103.f, 22.f);
    PopupBuilder::addPicture(c, CHARACTER, -285.f, -113.f, 0, 173.f, 148.f);
    receiveButton =
        PopupBuilder::addTextButton(c, YELLOW_BUTTON, BUTTON_INSETS, 236.f, 66.f, "btn_sans_001",
                                    28, "common_button_great", 106.f, -200.f, nullptr);
    if (receiveButton) {
        receiveButton->setTag(TAG_RECEIVE);
        // One claim per tap of a fresh card: the button stays off once pressed.
        receiveButton->setClickHandler([this](void*) { onReceiveHandler(); }, false);
        // Off until the first answer has told which day it is.
        receiveButton->setEnabled(false);
    }
    for (int day = 1; day <= DAYS; ++day) {
        // One missing card fails the whole popup. This keeps items without gaps, so the card of a
        // day is found at index day - 1.
        engine::RefPtr<DailyStampItem> item = DailyStampItem::create(day);
        if (!item) {
            return false;
        }
        item->setPosition(getCardPosition(day));
        c->addChild(item, 0);
        items.push_back(item);
    }
    c->setScale(CONTAINER_SCALE);
    getContent()->addChild(cardContainer);
    // Sent last, when the cards and the button that the answer changes are in place.
    request();
    return true;
}

// Takes the day counted from 1 and gives null for a day without a card.
DailyStampItem* DailyStamp::getItem(int day) const {
    return day >= 1 && day <= static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(day - 1)].get()
               : nullptr;
}

engine::Node* DailyStamp::getFlyingReward() const {
    return getContentByTag(TAG_FLYING);
}

void DailyStamp::request() {
    GameManager::getInstance()->showProgress(false);
    // Keeps the popup alive until the answer has been handled, even if it closes first.
    engine::RefPtr<DailyStamp> self(this);
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getDailyStamp([self](bool ok, rapidjson::Document& answer) {
            self->onDailyRequestCompleted(ok, answer);
        }));
}

void DailyStamp::onDailyRequestCompleted(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    const int day = ok ? JsonUtil::getInt(response, "daily") : 0;
    // A missing packet_status reads as -1 and so counts as a refusal. Without a valid day there is
    // nothing to claim, and the popup closes.
    if (!ok || JsonUtil::getInt(response, "packet_status", -1) != STATUS_OK || day <= 0) {
        onClose();
        return;
    }
    today = day;
    const int amount = JsonUtil::getInt(response, "amount");
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        DailyStampItem* item = items[static_cast<std::size_t>(i)].get();
        // On day 3 the cards at index 0 and 1 are claimed and index 2 is today's. Later cards keep
        // the look they were created with.
        if (i < today - 1) {
            item->onUpdate(DailyStampItem::STATE_CLAIMED, 0);
        } else if (i == today - 1) {
            item->onUpdate(DailyStampItem::STATE_TODAY, amount);
            // The other cards lie at 0, so today's is drawn over its neighbours.
            item->setLocalZOrder(Z_CARD_TODAY);
        }
    }
    if (receiveButton && receiveButton->getParent()) {
        receiveButton->setEnabled(true);
    }
}

void DailyStamp::onReceiveHandler() {
    // Claimed: the card stays until its reward has landed.
    setClosableByBackKey(false);
    GameManager::getInstance()->showProgress(false);
    engine::RefPtr<DailyStamp> self(this);
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::postDailyStamp([self](bool ok, rapidjson::Document& answer) {
            self->onDailyReceiveRequestCompleted(ok, answer);
        }));
}

void DailyStamp::onDailyReceiveRequestCompleted(bool ok, rapidjson::Document& response) {
    GameManager::getInstance()->hideProgress();
    UserInfo* user = UserInfo::getInstance();
    // Read before the status is checked, so a refusal that carries counters still brings them up
    // to date. The values are new totals, not amounts to add, and an absent one leaves the counter
    // alone.
    if (ok && JsonUtil::findMember(response, "coin")) {
        user->setCoin(JsonUtil::getInt(response, "coin"));
    }
    if (ok && JsonUtil::findMember(response, "hint")) {
        user->setHint(JsonUtil::getInt(response, "hint"));
    }
    if (!ok || JsonUtil::getInt(response, "packet_status", -1) != STATUS_OK) {
        // Refused (already claimed today): the counters are the server's, nothing flies.
        onActionComplete();
        return;
    }
    flyReward();
}

void DailyStamp::flyReward() {
    const int kind = GameConfig::getDailyItem(today)->kind;
    const char* picture = kind == KIND_HINTS ? HINT : kind == KIND_GEMS ? GEM : nullptr;
    // Horizontal target of the flight: 220 for hints, 20 for gems, and the middle for other kinds.
    const float targetX = kind == KIND_HINTS ? 220.f : kind == KIND_GEMS ? 20.f : 0.f;
    engine::RefPtr<engine::Node> flying;
    if (picture) {
        flying = ImageManager::getSprite(picture);
    }
    // Without a picture an empty node flies instead. The flight must run in any case, since its
    // end is what closes the popup.
    if (!flying) {
        flying = engine::Node::create();
    }
    flying->setScale(0.8f);
    flying->setPosition(getFlightStart(today));
    // Added to the content node and not to the card container, matching the coordinates from
    // getFlightStart.
    getContent()->addChild(flying, Z_FLYING, TAG_FLYING);

    // The flight is the popup's own child, so it cannot outlive the popup.
    flying->runAction(RewardFlight::toCounter(targetX, [this] { onActionComplete(); }));
}

// Reached when the flight ends, or directly when the claim failed. The event goes out either way;
// the check keeps a popup that is already closing from being closed again.
void DailyStamp::onActionComplete() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_UPDATE_USERINFO);
    if (!isClosing()) {
        onClose();
    }
}
