/*
 * Shows the result of a match and reports it to the server. Building comes first: the star count
 * is derived from the finds, the outcome for the map is decided but only held, and the buttons are
 * made disabled. The first onEnter sends the play, and the answer either closes the popup or fills
 * in the weekly total, hands the outcome to EpisodeMain's static fields, adds the ranking and
 * enables the buttons. The button handlers then close the popup, leaving the next stage in
 * EpisodeMain or sending the retry event.
 */
#include "popups/stage/StageComplete.h"

#include <rapidjson/document.h>

#include "account/LoginUtil.h"
#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackInOut.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "popups/stage/FramePoint.h"
#include "popups/stage/StageButton.h"
#include "popups/stage/StageEconomy.h"
#include "stage/StageInfo.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

const engine::Rect CONTENT_INSETS{20.f, 20.f, 40.f, 40.f};
const engine::Rect MAIN_INSETS{20.f, 20.f, 60.f, 36.f};
const engine::Rect SHARE_INSETS{20.f, 20.f, 60.f, 39.f};
constexpr char MAIN_BUTTON[] = "images/common/btn/btn_yb.png";
constexpr char SHARE_BUTTON[] = "images/common/btn/btn_bb.png";
constexpr char STAR_SOUND[] = "sound/game/landmark_build.mp3";
constexpr char INTERSTITIAL[] = "stage_interstitial";
constexpr int Z_BOX = 2;
constexpr int Z_PIECE = 3;
constexpr int Z_STAR = 4;

engine::Vec2 at(float x, float y) {
    return FramePoint::fromTopLeft(x, y);
}

// A right-aligned number with the point icon on its left.
TextBox* addValue(engine::Node* parent, int w, int h, int size, int value, float iconScale, int gap,
                  int iconY, float x, float y) {
    engine::RefPtr<TextBox> box =
        TextBox::create(w, h, "popup_arial_004", size, ALIGN_RIGHT, OVERFLOW_SHRINK, 0, 0);
    if (!box) {
        return nullptr;
    }
    box->setText(std::to_string(value));
    engine::RefPtr<engine::Sprite> icon =
        ImageManager::getSprite("images/popup/stage/icon_point.png");
    if (icon) {
        icon->setScale(iconScale);
    }
    box->addLeftIcon(icon.get(), gap, iconY);
    const engine::Vec2 p = at(x, y);
    box->setPosition(p.x, p.y);
    parent->addChild(box, Z_PIECE);
    return box;
}

}  // namespace

engine::RefPtr<StageComplete> StageComplete::create(int stage, bool landmark) {
    return engine::createWith(&StageComplete::initWithParams, stage, landmark);
}

// The order matters: stars feeds the bonus row, the star pictures and the choice of buttons, and
// outcome must be decided before addButtons reads its gift flag. A failed match skips decide, so
// outcome keeps its defaults of no update, no gift and no milestone.
bool StageComplete::initWithParams(int stageNumber, bool isLandmark) {
    if (!initStagePopup(stageNumber, isLandmark)) {
        return false;
    }
    GameManager* gm = GameManager::getInstance();
    const StageInfo* info = gm->getStageInfo();
    stars = GameConfig::getStarCount(info ? info->getFindCount() : 0);
    gm->userSort();
    addBg();
    addScores();
    if (stars == 0) {
        const engine::Vec2 face = at(237, 297);
        PopupBuilder::addPicture(getContent(), "images/common/character/failed.png", face.x, face.y,
                                 Z_PIECE);
        const engine::Vec2 text = at(333, 174);
        if (TextBox* failed = PopupBuilder::addText(getContent(), 300, 80, "popup_arial_003", 35,
                                                    "", text.x, text.y, Z_PIECE)) {
            failed->setText("Failed..");
            failed->setTag(TAG_FAILED_TEXT);
        }
    } else {
        UserInfo* user = UserInfo::getInstance();
        // Compares with the record from before this play: after a record of 2 stars, 3 stars set
        // updateStage, while 2 stars again return an empty outcome. The gift draw may use the
        // random source, so it is made once here and its result kept until the server answers.
        outcome = StageOutcome::decide(
            stage, stars, user->getUserStage(stage), user->getCoin(), user->getWatchSeconds(),
            [](int lo, int hi) { return CommonUtil::getRandom(lo, hi, 0); });
        addStars();
    }
    addWeeklyRow();
    addButtons();
    return true;
}

void StageComplete::addScores() {
    engine::Node* c = getContent();
    const engine::Vec2 box = at(334, 304);
    PopupBuilder::addNineSlice(c, "images/popup/stage/contents_cbg.png", CONTENT_INSETS, 328.f,
                               137.f, box.x, box.y, Z_BOX);
    const engine::Vec2 plate = at(387, 305);
    PopupBuilder::addPicture(c, "images/popup/stage/number_cbg.png", plate.x, plate.y, Z_BOX);
    const struct {
        const char* code;
        float y;
    } rows[] = {{"popup_txt_base_score", 279.f}, {"popup_txt_bonus_score", 332.f}};
    for (const auto& row : rows) {
        const engine::Vec2 label = at(338, row.y);
        PopupBuilder::addText(c, 75, 40, "popup_arial_003", 18, row.code, label.x, label.y,
                              Z_PIECE);
        const engine::Vec2 bar = at(383, row.y);
        PopupBuilder::addPicture(c, "images/popup/stage/icon_score_bar.png", bar.x, bar.y, Z_PIECE);
    }
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    if (TextBox* base =
            addValue(c, 85, 50, 24, info ? info->getFindCount() : 0, 0.6f, 8, 1, 400, 279)) {
        base->setTag(TAG_BASE_VALUE);
    }
    if (TextBox* bonus = addValue(c, 85, 50, 24, stars * BONUS_PER_STAR, 0.6f, 8, 1, 400, 332)) {
        bonus->setTag(TAG_BONUS_VALUE);
    }
}

void StageComplete::addStars() {
    engine::Node* c = getContent();
    const engine::Vec2 face = at(236, 297);
    engine::Node* character =
        PopupBuilder::addPicture(c,
                                 stars >= 3 ? "images/common/character/completed.png"
                                            : "images/common/character/default.png",
                                 face.x, face.y, Z_PIECE);
    if (character) {
        if (stars < 3) {
            character->setScale(0.67f);
        }
        character->setTag(TAG_CHARACTER);
    }
    // All three slots are drawn whatever was earned, 97 apart at 236, 333 and 430, so the missing
    // stars show as empty places.
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 slot = at(236.f + 97.f * i, 174.f);
        if (engine::Node* bg = PopupBuilder::addPicture(c, "images/popup/stage/star_bg.png", slot.x,
                                                        slot.y, Z_PIECE)) {
            bg->setTag(TAG_STAR_SLOT + i);
        }
    }
    for (int i = 0; i < stars; ++i) {
        const float x = 236.f + 97.f * i;
        // Stars start 0.4 s apart, at 0.4, 0.8 and 1.2 s, and take 0.5 s to shrink, so each but
        // the last lands 0.1 s after the next has started.
        const float delay = static_cast<float>(i + 1) * 0.4f;
        const engine::Vec2 p = at(x, 174.f);
        if (engine::Node* star = PopupBuilder::addPicture(c, "images/popup/stage/complete_star.png",
                                                          p.x, p.y, Z_STAR)) {
            star->setTag(TAG_STAR + i);
            star->setScale(3.f);
            // Hidden as well as enlarged, because the sequence waits first and the star would
            // otherwise stand at triple size during the delay.
            star->setVisible(false);
            star->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay), engine::Show::create(),
                engine::EaseBackInOut::create(engine::ScaleTo::create(0.5f, 1.f)),
                engine::CallFunc::create([this] { onStarAniCompleted(); })));
        }
        const engine::Vec2 f = at(x + 28.f, 199.f);
        const engine::Vec2 end = at(x + 28.f, 164.f);
        if (engine::Node* film =
                PopupBuilder::addPicture(c, "images/popup/stage/add_film.png", f.x, f.y, Z_STAR)) {
            film->setTag(TAG_FILM + i);
            film->setScale(0.f);
            film->setOpacity(0);
            // The film starts as its star lands, at delay + 0.5 s, so at 0.9 s for the first. It
            // grows and fades in for 0.3 s, rests for 0.2 s and takes 0.4 s to rise 35 units, from
            // 199 to 164 measured from the top, which ends the third film at 2.6 s.
            film->runAction(engine::Sequence::create(
                engine::DelayTime::create(delay + 0.5f),
                engine::Spawn::create(
                    engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.f)),
                    engine::FadeIn::create(0.3f)),
                engine::DelayTime::create(0.2f), engine::MoveTo::create(0.4f, {f.x, end.y})));
        }
    }
}

void StageComplete::addWeeklyRow() {
    engine::Node* c = getContent();
    const engine::Vec2 box = at(334, 422);
    PopupBuilder::addNineSlice(c, "images/popup/stage/contents_cbg.png", CONTENT_INSETS, 328.f,
                               87.f, box.x, box.y, Z_BOX);
    const engine::Vec2 label = at(253, 422);
    PopupBuilder::addText(c, 130, 80, "popup_arial_003", 28, "popup_txt_weekly_score", label.x,
                          label.y, Z_PIECE);
    const engine::Vec2 bar = at(340, 422);
    PopupBuilder::addPicture(c, "images/popup/stage/icon_score_bar.png", bar.x, bar.y, Z_PIECE);
    // Reads 0 until onRequestCompleted puts the server's total in; the box may be null, so both
    // places check it.
    weeklyTotal = addValue(c, 152, 80, 36, 0, 1.f, 10, 0, 380, 422);
    if (weeklyTotal) {
        weeklyTotal->setTag(TAG_WEEKLY);
    }
}

void StageComplete::addButtons() {
    engine::Node* c = getContent();
    std::string code = "common_button_retry";
    if (stars > 0) {
        code = "common_button_good";
        const UserInfo* user = UserInfo::getInstance();
        const bool giftWaits = outcome.freeGift || EpisodeMain::m_FreeGift == 1;
        // Next is offered only for the stage right after the one the user data holds: with
        // getStage() at 6, stage 7 qualifies and a replay of stage 3 does not. Stages 1 and 5, the
        // last stage of the episode and a waiting gift, new or from an earlier match, keep the
        // plain caption and leave nextStage false.
        if (stage != 1 && stage != 5 &&
            stage != GameConfig::getLastStage(user->getCurrentEpisode()) && !giftWaits &&
            stage == user->getStage() + 1) {
            code = "common_button_next";
            nextStage = true;
        }
    }
    const StageButton::Caption caption{"btn_sans_001", 32, code, 0, 6, 2};
    if (stars == 0) {
        const engine::Vec2 p = at(334, 515);
        if (SpriteButton* retry = StageButton::add(
                c, MAIN_BUTTON, MAIN_INSETS, 204.f, 76.f, caption, p.x, p.y,
                [this] { onRetryHandler(); }, true, Z_PIECE)) {
            retry->setEnabled(false);
            retry->setTag(TAG_MAIN_BUTTON);
        }
        return;
    }
    const engine::Vec2 main = at(231, 515);
    if (SpriteButton* button = StageButton::add(
            c, MAIN_BUTTON, MAIN_INSETS, 126.f, 76.f, caption, main.x, main.y,
            [this] { onNextHandler(); }, true, Z_PIECE)) {
        button->setEnabled(false);
        button->setTag(TAG_MAIN_BUTTON);
    }
    const engine::Vec2 share = at(355, 515);
    if (SpriteButton* button = StageButton::add(
            c, SHARE_BUTTON, SHARE_INSETS, 126.f, 76.f,
            {"btn_sans_002", 38, "common_button_share", 0, 6, 2}, share.x, share.y,
            [this] { onShareHandler(); }, true, Z_PIECE)) {
        button->setEnabled(false);
        button->setTag(TAG_SHARE_BUTTON);
    }
    const engine::Vec2 retry = at(457, 515);
    if (SpriteButton* button = StageButton::add(
            c, MAIN_BUTTON, MAIN_INSETS, 86.f, 76.f,
            {"btn_sans_001", 20, "common_button_retry", 0, -5, 2}, retry.x, retry.y,
            [this] { onRetryHandler(); }, true, Z_PIECE)) {
        button->addIcon(ImageManager::getSprite("images/popup/stage/icon_retry.png").get(), 43.f,
                        17.f);
        button->setEnabled(false);
        button->setTag(TAG_RETRY_BUTTON);
    }
}

void StageComplete::onEnter() {
    StagePopup::onEnter();
    // A node can enter the scene more than once, and requested makes sure the play is posted only
    // the first time.
    if (requested) {
        return;
    }
    requested = true;
    // Both slots are tested before use because calling an empty std::function throws. The null
    // second argument means that nothing here waits for the video's result.
    if (stars > 0 && StageEconomy::m_CanPlayStageInterstitial &&
        StageEconomy::m_CanPlayStageInterstitial() && StageEconomy::m_PlayVideo) {
        StageEconomy::m_PlayVideo(INTERSTITIAL, nullptr);
    }
    GameManager::getInstance()->showProgress(false);
    // Failed matches are posted too, with star 0. If there is no StageInfo, the remaining fields
    // keep the defaults of StageResult.
    ServerCommand::StageResult played;
    played.stage = stage;
    played.star = stars;
    if (const StageInfo* info = GameManager::getInstance()->getStageInfo()) {
        played.step = info->step;
        played.playIdx = info->playIdx;
        played.bestScore = info->getFindCount();
        played.timeList = info->getFindTimeList();
        played.playTime = info->getPlayTime();
    }
    // The answer may arrive after the popup has left the scene; the captured RefPtr keeps the
    // object alive until the callback is gone.
    engine::RefPtr<StageComplete> self(this);
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postStageCompleted(
        played, [self](bool success, rapidjson::Document& answer) {
            self->onRequestCompleted(success, answer);
        }));
    fbEventStage(stage);
}

void StageComplete::onRequestCompleted(bool success, rapidjson::Document& answer) {
    // Comes before the early returns, so the progress display from onEnter goes away on failure
    // and on a closing popup too.
    GameManager::getInstance()->hideProgress();
    if (isClosing()) {
        return;
    }
    // findMember is tried only on a JSON object; a failed request, another type of answer or a
    // missing totalpoint all end as null and close the popup with booked still false.
    const rapidjson::Value* total =
        success && answer.IsObject() ? JsonUtil::findMember(answer, "totalpoint") : nullptr;
    if (!total) {
        onClose();
        return;
    }
    booked = true;
    if (weeklyTotal) {
        weeklyTotal->setText(total->IsString()
                                 ? total->GetString()
                                 : std::to_string(JsonUtil::getInt(answer, "totalpoint")));
    }
    if (JsonUtil::getInt(answer, "episode_completed", 0) == 1) {
        EpisodeMain::m_EpisodeCompleted = true;
    }
    // The map hears of the play only now that the server has booked it.
    if (stars > 0) {
        // updateStage is written even when it is 0, which clears an older value, whereas
        // m_FreeGift is only raised here, so an offer still waiting from an earlier match
        // survives.
        EpisodeMain::m_UpdateStage = outcome.updateStage;
        if (outcome.freeGift) {
            EpisodeMain::m_FreeGift = 1;
        }
        if (outcome.milestone > 0) {
            FIRAppEvent(outcome.milestone);
        }
    }
    addRankList(GameManager::getInstance()->getMatchList());
    addButton();
}

// After a failed match only the main button exists; getButton returns null for the other two tags
// and they are skipped.
void StageComplete::addButton() {
    for (int tag : {TAG_MAIN_BUTTON, TAG_SHARE_BUTTON, TAG_RETRY_BUTTON}) {
        if (SpriteButton* button = getButton(tag)) {
            button->setEnabled(true);
        }
    }
}

// Serves both captions: only next leaves a stage for the map, so stage 7 sets 8, while good closes
// without touching m_NextStage.
void StageComplete::onNextHandler() {
    if (nextStage) {
        EpisodeMain::m_NextStage = stage + 1;
    }
    onClose();
}

// Drops the callback before onClose, so that closing for a retry cannot run it. The retry event
// goes out after onClose, the reverse of the order in StagePause.
void StageComplete::onRetryHandler() {
    setCallback(nullptr);
    onClose();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RETRY);
}

// Resets m_NextStage, so sharing does not send the map on to a next stage. Login type 1 shares a
// page address through the Facebook dialog; other types share a message with a picture.
void StageComplete::onShareHandler() {
    EpisodeMain::m_NextStage = 0;
    std::string url;
    if (LoginUtil::getInstance()->getLoginType() == 1) {
        // The %s arguments need c_str() because the format takes printf-style values; the
        // temporaries from to_string live until the end of this statement, long enough for the
        // call.
        StringUtil::formatStr(url,
                              landmark
                                  ? "%setc/opengraph/landmark_achieved.php?stage=%s&locale=%s&v=%d"
                                  : "%setc/opengraph/stage_clear.php?stage=%s&locale=%s&v=%d",
                              GameConfig::m_ServerUrl.c_str(), std::to_string(stage).c_str(),
                              LanguageManager::getInstace()->languageCode.c_str(), 1);
        facebookShareDialog(url);
    } else {
        if (landmark) {
            StringUtil::formatStr(url, "%simages/posting/landmark/%d.png?v=%d",
                                  GameConfig::m_ContentUrl.c_str(), stage, 1);
        } else {
            // One of five pictures is drawn for a stage: stage 7 with a draw of 3 gives
            // images/posting/stage/7_3.png?v=1 after the content address.
            StringUtil::formatStr(url, "%simages/posting/stage/%d_%d.png?v=%d",
                                  GameConfig::m_ContentUrl.c_str(), stage,
                                  CommonUtil::getRandom(1, 5, 0), 1);
        }
        sharedImageAndURL(LanguageManager::getInstace()->getText("posting_msg_stage_clear"), url);
    }
    onClose();
}

void StageComplete::onStarAniCompleted() {
    SoundManager::getInstance()->playSound(STAR_SOUND);
}

SpriteButton* StageComplete::getButton(int tag) const {
    return dynamic_cast<SpriteButton*>(getContentByTag(tag));
}
