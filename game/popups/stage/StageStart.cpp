/*
 * Runs the lobby from opening to match start as a chain of callbacks. initWithParams builds the
 * panel and its empty seats, the first onEnter asks the server for participants, and the answer
 * schedules one seat filling per person. The last filling starts the countdown, and its zero tick
 * stores the result, takes the lives and schedules the close. slots, filled and toFill carry the
 * progress between these steps, and the callbacks stop early once the popup is closing.
 */
#include "popups/stage/StageStart.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Hide.h"
#include "engine/action/Sequence.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "popups/stage/FramePoint.h"
#include "popups/stage/UserItem.h"
#include "ui/CommonUtil.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
// Seat centres from left to right, 140 apart. There must be one for each of the SEATS seats.
constexpr float SEAT_X[] = {-210.f, -70.f, 70.f, 210.f};
// Names of the scheduled callbacks. The fill key gets a seat counter appended, so each filling is
// a timer of its own.
constexpr char FILL_KEY[] = "lobby_fill";
constexpr char COUNT_KEY[] = "lobby_count";
constexpr char CLOSE_KEY[] = "lobby_close";
// The countdown shows 3, 2, 1, 0; two spare ticks in case a frame runs late.
constexpr unsigned COUNT_TICKS = 6;

}  // namespace

engine::RefPtr<StageStart> StageStart::create(int stage) {
    return engine::createWith(&StageStart::initWithParams, stage);
}

bool StageStart::initWithParams(int stageNumber) {
    if (!initStagePopup(stageNumber, false)) {
        return false;
    }
    if (GameManager::getInstance()->getCurrentSceneType() == SCENE_STAGE) {
        createPanel();
    }
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, "images/common/frame/frame_brown.png", FRAME_INSETS, 632.f, 417.f,
                               0.f, -27.f, 0);
    PopupBuilder::addPicture(c, "images/popup/stage/normal_title2.png", 0.f, 173.f, 1);
    if (TextBox* title = PopupBuilder::addText(c, 540, 50, "btn_sans_001", 45, "", 0.f, 192.f, 2)) {
        title->setText(titleOf(stage));
        title->setTag(TAG_TITLE);
    }
    const engine::Vec2 panel = FramePoint::fromTopLeft(478.f, 345.f);
    PopupBuilder::addPicture(c, "images/popup/stage/cbg_lobby.png", panel.x, panel.y, 1);
    for (int i = SEATS - 1; i >= 0; --i) {
        engine::RefPtr<UserItem> seat = UserItem::create();
        seat->setPosition(SEAT_X[i], 6.f);
        seat->setTag(TAG_SEAT + i);
        // slots keeps plain pointers and the local reference ends with this pass, so it is the
        // content node that keeps the seat alive.
        c->addChild(seat, 2);
        // Right to left, so the left-most seat is the last entry and fills first.
        slots.push_back(seat);
    }
    status = PopupBuilder::addText(c, 320, 55, "popup_arial_003", 30, "popup_msg_connecting", 0.f,
                                   -148.f, 2);
    if (status) {
        status->setTag(TAG_STATUS);
    }
    const engine::Vec2 close = FramePoint::fromTopLeft(782.f, 153.f);
    if (SpriteButton* button = PopupBuilder::addPictureButton(
            c, "images/common/btn/btn_x.png", close.x, close.y, [this] { onClose(); }, 3)) {
        button->setTag(TAG_CLOSE_BUTTON);
    }
    PopupBuilder::addPicture(c, "images/popup/stage/icon_film.png", -220.f, -140.f, 2);
    return true;
}

void StageStart::onEnter() {
    StagePopup::onEnter();
    // onEnter can run again when the popup re-enters a scene. The flag keeps that from sending a
    // second request.
    if (requested) {
        return;
    }
    requested = true;
    GameManager::getInstance()->showProgress(false);
    // The captured reference keeps the popup alive until the answer arrives, even if it was closed
    // before. onRequestCompleted then checks whether there is still something to show.
    engine::RefPtr<StageStart> self(this);
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getMatchStageInfo(stage, [self](bool success, rapidjson::Document& answer) {
            self->onRequestCompleted(success, answer);
        }));
}

void StageStart::onRequestCompleted(bool success, rapidjson::Document& answer) {
    // Comes before the early returns, so the progress overlay raised in onEnter goes away even
    // when the answer is no longer wanted.
    GameManager::getInstance()->hideProgress();
    // Closed meanwhile, or seated already by an earlier answer.
    if (isClosing() || !getParent() || toFill > 0) {
        return;
    }
    if (status) {
        status->setCode("popup_msg_waiting");
    }
    // The object test has to come first, as rapidjson allows member look-ups on objects only.
    // After a failed or malformed answer toFill stays 0, so no seat fills and no countdown starts.
    if (!success || !answer.IsObject() || !answer.HasMember("userlist") ||
        !answer["userlist"].IsArray()) {
        return;
    }
    GameManager* gm = GameManager::getInstance();
    // Stored before counting: the total below and the entries that onUpdateUserList fetches later
    // both come from this list.
    gm->setMatchUserList(answer["userlist"]);
    // A short list fills only the seats it has people for.
    toFill = std::min(SEATS, gm->getTotalUserList());
    fillTimes.clear();
    float at = 0.f;
    for (int k = 0; k < toFill; ++k) {
        if (k > 0) {
            // The draw is in tenths of a second and adds to the time before it. With draws of 7
            // and 12, three people appear at 0, 0.7 and 1.9 seconds.
            at += static_cast<float>(CommonUtil::getRandom(3, 15, 0)) / 10.f;
        }
        fillTimes.push_back(at);
        scheduleOnce([this](float) { onUpdateUserList(); }, at,
                     std::string(FILL_KEY) + std::to_string(k));
    }
}

void StageStart::onUpdateUserList() {
    if (slots.empty() || filled >= toFill || isClosing()) {
        return;
    }
    // The back of slots is the left-most free seat, while filled counts up through the
    // participants. Participant 0 therefore gets seat 0, participant 1 seat 1, and so on.
    UserItem* seat = slots.back();
    slots.pop_back();
    // filled is below toFill here, and toFill never exceeds the size of the stored list, so the
    // index is in range.
    seat->onUpdateInfo(*GameManager::getInstance()->getUserInfo(filled));
    ++filled;
    // With two participants this is reached on the second filling: seats 2 and 3 are hidden and
    // the countdown begins.
    if (filled == toFill) {
        // Seats nobody takes are left out rather than waiting for ever.
        for (UserItem* empty : slots) {
            empty->setVisible(false);
        }
        slots.clear();
        startCountdown();
    }
}

void StageStart::startCountdown() {
    // The repeat count leaves out the first call, hence the minus one. The first tick comes a
    // second after the last seat has filled.
    schedule([this](float dt) { onUpdateCount(dt); }, 1.f, COUNT_TICKS - 1, 1.f, COUNT_KEY);
}

// Shows the number first and lowers it afterwards: the ticks show 3, 2, 1 and 0, and only the
// fourth one passes the early return and ends the lobby.
void StageStart::onUpdateCount(float) {
    if (isClosing()) {
        return;
    }
    // Happens on the first tick only, since countdownText is set from then on. Without a status
    // line there is no number to see, but the countdown still runs.
    if (!countdownText && status) {
        status->setCode("popup_msg_tournament_start");
        engine::RefPtr<TextBox> text =
            TextBox::create(30, 55, "popup_arial_003", 40, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
        if (text) {
            status->addIcon(text, 10, false);
            countdownText = text;
        }
    }
    if (countdownText) {
        countdownText->setText(std::to_string(countdown));
    }
    if (countdown > 0) {
        --countdown;
        return;
    }
    // Must happen on the zero tick. countdown stays at 0, so a spare tick would run the rest again
    // and take the lives a second time.
    unschedule(COUNT_KEY);
    // Starts from the current result, so fields other than value and flag keep what they hold.
    Result r = getResult();
    r.value = stage;
    r.flag = false;
    setResult(r);
    flyFilms();
    UserInfo* user = UserInfo::getInstance();
    // Lowered before the event goes out, so listeners that read the user data see the new number.
    user->setLife(user->getLife() - LIVES_PER_MATCH);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_UPDATE_USERINFO);
    // The delay covers the films: the third starts after 0.4 seconds and flies for one, so it is
    // done at 1.4, just before the close at 1.5.
    scheduleOnce([this](float) { onClose(); }, CLOSE_DELAY, CLOSE_KEY);
}

// Sends one film per life along a curve from near the top edge down to the film icon beside the
// status line. The start and the bend follow the screen height: at a height of 770, q is 50, the
// film starts at y 345 and the control points lie at y 5 and -45.
void StageStart::flyFilms() {
    const int h = GameConfig::getInstance()->getHeight();
    const float q = static_cast<float>(h / 2 - 185) * 0.25f;
    for (int i = 0; i < LIVES_PER_MATCH; ++i) {
        engine::Node* film = PopupBuilder::addPicture(getContent(), "images/panels/icon_film.png",
                                                      -188.f, static_cast<float>(h / 2 - 40), 5);
        if (!film) {
            continue;
        }
        film->setTag(TAG_FILM + i);
        engine::BezierCurve curve;
        curve.endPosition = {-235.f, -145.f};
        curve.controlPoint1 = {-335.f, 3.f * q - 145.f};
        curve.controlPoint2 = {-295.f, 2.f * q - 145.f};
        // Each film starts 0.2 seconds after the one before. At the end it is hidden, not removed,
        // so it stays a child of the content node.
        film->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f * i),
                                                 engine::BezierTo::create(1.f, curve),
                                                 engine::Hide::create()));
    }
}

// Counts from the left, regardless of the order in which seats were created. Hidden seats are
// still found; an index without a seat gives null.
UserItem* StageStart::getSeat(int i) const {
    return dynamic_cast<UserItem*>(getContentByTag(TAG_SEAT + i));
}
