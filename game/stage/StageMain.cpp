/*
 * Runs a stage from the first opening of the shutter to the popup that follows its end. Finds,
 * misses, pauses, time-outs and item use arrive as events registered in onEnter; the handlers
 * update StageInfo, the panel and the two pictures, or switch the static game mode, which tells
 * the pictures whether touches count. onUpdate sets up a step and onShutterOpen starts play. A
 * completed step returns to onUpdate through onNextStep, while a finished, failed or retried stage
 * goes to onStageFinished, whose first call shows a popup and whose second loads what comes next.
 */
#include "stage/StageMain.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/ItemUseRecord.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "popups/stage/LandMarkStage.h"
#include "popups/stage/OutOfPopup.h"
#include "popups/stage/StageClear.h"
#include "popups/stage/StageComplete.h"
#include "popups/stage/StageStart.h"
#include "stage/GamePanel.h"
#include "stage/ScreenMain.h"
#include "stage/ScreenShutter.h"
#include "text/StringUtil.h"
#include "text/TimerUtil.h"
#include "travel/LandMarkAchieved.h"
#include "tutorial/GameTutorial.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/SpriteAnimation.h"

// Static, so ScreenMain can read it without a pointer to this layer. A touch finds or misses only
// in GAME_MODE_PLAY.
int StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;

namespace {

constexpr char NEXT_SOUND[] = "sound/stage/stage_next.mp3";
constexpr char HINT_SOUND[] = "sound/stage/item_hint.mp3";
constexpr char SPARKLE_KEY[] = "time_bonus_sparkles";

StageInfo* currentStage() {
    return GameManager::getInstance()->getStageInfo();
}

// The stage's own clock, so misses and finds are timed alike.
std::int64_t nowSeconds() {
    const StageInfo* info = currentStage();
    return info ? info->now() : TimerUtil::getInstance()->getCurrentTime();
}

void raise(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace

engine::RefPtr<StageMain> StageMain::create() {
    auto layer = engine::makeRef<StageMain>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> StageMain::createScene() {
    auto layer = create();
    return layer ? wrapInScene(layer) : nullptr;
}

StageMain::~StageMain() {
    m_GameMode = GAME_MODE_IDLE;
}

bool StageMain::init() {
    if (!BaseLayer::init()) {
        return false;
    }
    m_GameMode = GAME_MODE_IDLE;
    const StageInfo* info = currentStage();
    landmark = info && info->isLandmark;
    GameConfig* config = GameConfig::getInstance();
    const float w = static_cast<float>(config->getWidth());
    const float h = static_cast<float>(config->getHeight());

    if (auto bg = ImageManager::getSprite(landmark ? "images/stage/landmark_bg.png"
                                                   : "images/stage/stage_bg.png")) {
        bg->setScale(config->getCoverScale());
        bg->setPosition(static_cast<float>(config->getWidth() / 2),
                        static_cast<float>(config->getHeight() / 2));
        addChild(bg);
    }
    // The order of adding is the drawing order: pictures, panel, effects, red frame, shutter, and
    // the touch blocker on top. The blocker has to stay last, since its listener's priority
    // follows the scene graph and it must get touches before the rest.
    screensNode = engine::Node::create();
    screensNode->setName("screens");
    addChild(screensNode);
    gamePanel = GamePanel::create();
    addChild(gamePanel);
    effectsNode = engine::Node::create();
    effectsNode->setName("effects");
    addChild(effectsNode);
    redFrame = engine::Scale9Sprite::create("images/stage/time_out.png", {95.f, 95.f, 10.f, 10.f});
    if (!redFrame) {
        redFrame = engine::Scale9Sprite::create();
    }
    redFrame->setName("red_frame");
    redFrame->setContentSize({w, h});
    redFrame->setVisible(false);
    redFrame->setOpacity(0);
    addChild(redFrame);
    shutter = ScreenShutter::create(landmark);
    shutter->setAnchorPoint({0.5f, 0.5f});
    addChild(shutter);
    touchBlocker = engine::Layer::create();
    touchBlocker->setName("touch_blocker");
    addChild(touchBlocker);

    // Finds are timed by the time the game lived through, as the opponents' replay and a
    // server that follows the game's clock count it; the wall clock would also count frames
    // that never ran.
    if (StageInfo* stage = GameManager::getInstance()->getStageInfo()) {
        // The lambda holds the shared pointer, not this layer: GameManager keeps StageInfo, which
        // may outlive the scene and still ask for the time.
        std::shared_ptr<double> clock = playClock;
        stage->setClock([clock] { return static_cast<std::int64_t>(*clock); });
    }
    scheduleUpdate();

    SoundManager::getInstance()->playBgm(SoundManager::BGM_STAGE, 0.5f);
    onUpdateResize();
    return true;
}

// Frame times add up as a double and are cut to whole seconds on reading: 2.9 s counts as 2.
void StageMain::update(float dt) {
    *playClock += static_cast<double>(dt);
}

// The payload arrives as a bare pointer, and a handler that uses it casts it to the type the
// sender passed: a string for a find, an int for a completed step. Sender and handler have to
// change together.
void StageMain::listen(const char* name, std::function<void(void*)> handler) {
    auto listener = engine::EventListenerCustom::create(
        name,
        [handler = std::move(handler)](engine::EventCustom* e) { handler(e->getUserData()); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void StageMain::onEnter() {
    BaseLayer::onEnter();
    listen(EVENT_SPOT_IT, [this](void* d) {
        if (d) {
            onSpotItHandler(*static_cast<std::string*>(d));
        }
    });
    listen(EVENT_SPOT_MISS, [this](void*) { onSpotMissHandler(); });
    listen(EVENT_UPDATE_TIME_EFFECT, [this](void*) { onUpdateTimeEffect(); });
    listen(EVENT_STAGE_COMPLETED, [this](void* d) {
        if (d) {
            onStageCompleted(*static_cast<int*>(d));
        }
    });
    listen(EVENT_PAUSE, [this](void*) { onPauseHandler(); });
    listen(EVENT_RESUME, [this](void*) { onResumeHandler(); });
    listen(EVENT_RETRY, [this](void*) { onRetryHandler(); });
    listen(EVENT_OUT_OF_TIME, [this](void*) { onOutOfTime(); });
    listen(EVENT_ITEM_USE, [this](void* d) {
        if (d) {
            onItemUseHandler(*static_cast<ItemUseRecord*>(d));
        }
    });
    onUpdate();
}

void StageMain::onUpdateResize() {
    GameConfig* config = GameConfig::getInstance();
    const int W = config->getWidth();
    const int H = config->getHeight();
    // In landscape below 1050 x 600 the side d shrinks. At 960 x 640 it is min(430, 540) = 430, so
    // g is 0.86, the left picture starts at 480 - 8.6 - 430 = 41.4, the right one at 488.6, and
    // top is 320 + 215 = 535. The gap scales along: 17.2 here, 20 at full size.
    const int d =
        (!config->isLandscape() || (W >= 1050 && H >= 600)) ? 500 : std::min(W / 2 - 50, H - 100);
    const float g = static_cast<float>(d) / 500.f;
    const float fd = static_cast<float>(d);
    redFrame->setContentSize({static_cast<float>(W), static_cast<float>(H)});
    redFrame->setPosition(static_cast<float>(W / 2), static_cast<float>(H / 2));
    const float top = static_cast<float>(H / 2) + fd / 2.f;
    if (leftScreen) {
        leftScreen->setScale(g);
        leftScreen->setPosition(static_cast<float>(W / 2) - (10.f * g + fd / 2.f) - fd / 2.f, top);
    }
    if (rightScreen) {
        rightScreen->setScale(g);
        rightScreen->setPosition(static_cast<float>(W / 2) + 10.f * g, top);
    }
    gamePanel->onUpdateResize();
}

// Sets up the step that StageInfo holds now, so onNextStep has to advance it first. The mode is
// left alone here; onShutterOpen turns it to play once the opening ends. The resize comes last
// because it places the new pictures.
void StageMain::onUpdate() {
    setTouchEnabled(false);
    screensNode->removeAllChildren();
    gamePanel->onUpdate();
    leftScreen = ScreenMain::create(false);
    rightScreen = ScreenMain::create(true);
    screensNode->addChild(leftScreen);
    screensNode->addChild(rightScreen);
    shutter->openShutter([this] { onShutterOpen(); }, true);
    onUpdateResize();
}

// With a UserInfo stage of 0, step 1 first shows the tutorial and play waits for its close event;
// if no overlay can be made, play starts at once.
void StageMain::onShutterOpen() {
    const StageInfo* info = currentStage();
    if (UserInfo::getInstance()->getStage() == 0 && info && info->step == 1 &&
        showStageTutorial()) {
        return;
    }
    m_GameMode = GAME_MODE_PLAY;
}

bool StageMain::showStageTutorial() {
    auto overlay = GameTutorial::create({3, 4}, 0);
    if (!overlay) {
        return false;
    }
    if (!tutorialListening) {
        tutorialListening = true;
        // Play waits in the idle mode, so neither the pictures nor the opponents' clock run.
        listen(EVENT_TUTORIAL_CLOSE, [](void*) {
            // Only idle turns to play, so closing a tutorial during a pause or after the end keeps
            // that mode.
            if (m_GameMode == GAME_MODE_IDLE) {
                m_GameMode = GAME_MODE_PLAY;
            }
        });
    }
    GameManager::getInstance()->showTutorial(overlay);
    return true;
}

void StageMain::onNextStep() {
    GameManager* gm = GameManager::getInstance();
    gm->removeTutorial();
    gm->removeAllPopup();
    if (StageInfo* info = currentStage()) {
        info->onNextStep();
    }
    onUpdate();
}

// StageInfo goes first, so its count is current when the panel updates. For the last difference it
// raises the completion event within this call, and onStageCompleted runs before the pictures are
// marked; that works because the next step is only scheduled there and the old pictures still
// stand.
void StageMain::onSpotItHandler(const std::string& id) {
    // A copy: the payload may belong to a node the find removes.
    const std::string found = id;
    if (StageInfo* info = currentStage()) {
        info->onSpotIt(found);
    }
    gamePanel->onSpotItHandler(found);
    if (leftScreen) {
        leftScreen->setSpotIt(found);
    }
    if (rightScreen) {
        rightScreen->setSpotIt(found);
    }
}

// One flash takes 0.25 + 0.1 + 0.15 = 0.5 s. More than one is the lock-out: after the last flash
// the mode goes back to play, so LOCK_FLASHES sets how long the lock lasts, at half a second each.
void StageMain::flashRedFrame(int times) {
    auto flash = engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(0.25f),
                                          engine::DelayTime::create(0.1f),
                                          engine::FadeOut::create(0.15f), engine::Hide::create());
    // Flashes overlap rather than cut each other short: the lock-out's end must run.
    engine::RefPtr<engine::Action> run;
    if (times > 1) {
        run = engine::Sequence::create(engine::Repeat::create(flash, static_cast<unsigned>(times)),
                                       engine::CallFunc::create([] {
                                           // A pause or the stage's end during the lock-out keeps
                                           // its own mode.
                                           if (m_GameMode == GAME_MODE_LOCK) {
                                               m_GameMode = GAME_MODE_PLAY;
                                           }
                                       }));
    } else {
        run = flash;
    }
    redFrame->runAction(run);
}

void StageMain::onSpotMissHandler() {
    if (landmark) {
        flashRedFrame(1);
        return;
    }
    const std::int64_t now = nowSeconds();
    // Counted in whole seconds, so misses read as 4 and 5 lock the pictures while 4 and 6 do not;
    // the true gap can come close to 2 s. Landmarks have returned above and do not lock.
    if (now - lastMissTime <= 1) {
        m_GameMode = GAME_MODE_LOCK;
        flashRedFrame(LOCK_FLASHES);
    } else {
        flashRedFrame(1);
    }
    lastMissTime = now;
}

void StageMain::onUpdateTimeEffect() {
    flashRedFrame(1);
}

void StageMain::onStageCompleted(int stageOver) {
    // The stage ends once: a late report, or a second opponent finishing, changes nothing.
    if (m_GameMode == GAME_MODE_END) {
        return;
    }
    // Passing true puts up the blocker, which swallows touches until onNoticeDelayCall or onUpdate
    // takes it down.
    setTouchEnabled(true);
    m_GameMode = GAME_MODE_END;
    StageInfo* info = currentStage();
    if (stageOver == 1) {
        SoundManager::getInstance()->stopBgm();
        // The stars come from the finds of the whole stage. They may be 0 here, and then the
        // banner's callback takes the failing path.
        showStageClear(GameConfig::getStarCount(info ? info->getFindCount() : 0));
        return;
    }
    SoundManager::getInstance()->playSound(NEXT_SOUND);
    GameManager::getInstance()->removeTutorial();
    // StageInfo still holds the finished step, so after step 2 the caption reads 3.
    shutter->closeShutter(true, (info ? info->step : 0) + 1);
    scheduleOnce([this](float) { onNextStep(); }, NEXT_STEP_DELAY, "next_step");
}

void StageMain::showStageClear(int stars) {
    auto banner = StageClear::create(stars, landmark);
    banner->setCallback([this, stars](Result) {
        if (stars >= 1) {
            onTimeBonus();
        } else {
            onFailedHandler();
        }
    });
    GameManager::getInstance()->showPopup(banner, false);
}

void StageMain::onTimeBonus() {
    GameConfig* config = GameConfig::getInstance();
    auto dim = engine::LayerColor::create({0, 0, 0, 127}, static_cast<float>(config->getWidth()),
                                          static_cast<float>(config->getHeight()));
    effectsNode->addChild(dim);
    effectsNode->schedule([this](float) { addSparkle(); }, SPARKLE_INTERVAL, SPARKLE_KEY);
    scheduleOnce([this](float) { onNoticeDelayCall(); }, 0.5f, "notice_delay");
}

void StageMain::addSparkle() {
    GameConfig* config = GameConfig::getInstance();
    const char* sheet = CommonUtil::getRandom(1, 3, 0) == 1 ? "images/stage/time_effect_01.png"
                                                            : "images/stage/time_effect_02.png";
    // Milliseconds per frame: 80 with 10 frames makes the length below 0.8 s, plus 0.05 s so that
    // the last frame is not cut.
    const int frameTime = CommonUtil::getRandom(50, 100, 0);
    auto sparkle = SpriteAnimation::create(ImageManager::getTexture(sheet), 200, 200, frameTime, -1,
                                           false, false);
    if (!sparkle) {
        return;
    }
    sparkle->setName("sparkle");
    sparkle->setScale(static_cast<float>(CommonUtil::getRandom(8, 10, 0)) * 0.1f);
    sparkle->setPosition(
        static_cast<float>(CommonUtil::getRandom(100, config->getWidth() - 100, 0)),
        static_cast<float>(CommonUtil::getRandom(50, config->getHeight() - 50, 0)));
    sparkle->runAnimation(1, true, true, 0);
    // Gone at its end, not only hidden: twenty a second would pile up otherwise.
    const float length = static_cast<float>(frameTime * sparkle->getFrameCount()) / 1000.f + 0.05f;
    sparkle->runAction(
        engine::Sequence::create(engine::DelayTime::create(length), engine::RemoveSelf::create()));
    effectsNode->addChild(sparkle);
}

void StageMain::onFailedHandler() {
    SoundManager::getInstance()->stopSound();
    scheduleOnce([this](float) { onNoticeDelayCall(); }, 0.1f, "notice_delay");
}

// Takes the blocker down so the popup can be touched, and sets the counter to 0 so that
// onStageFinished begins with the popup.
void StageMain::onNoticeDelayCall() {
    setTouchEnabled(false);
    succeeded = true;
    finishCount = 0;
    onStageFinished(Result{});
}

// Runs twice per ending. Call 0 shows the popup, whose callback makes call 1, which loads a stage
// for a value of 1 or more and the current episode otherwise. Further calls do nothing, so a popup
// answering twice cannot load twice. Whoever starts an ending sets finishCount to 0 first.
void StageMain::onStageFinished(const Result& result) {
    const int n = finishCount++;
    if (n == 0) {
        SoundManager::getInstance()->stopBgm();
        showOutcomePopup();
        return;
    }
    if (n == 1) {
        GameManager* gm = GameManager::getInstance();
        if (result.value >= 1) {
            gm->stageLoading(result.value, result.flag);
        } else {
            gm->episodeLoading(UserInfo::getInstance()->getCurrentEpisode());
        }
    }
}

void StageMain::showOutcomePopup() {
    const StageInfo* info = currentStage();
    const int stage = info ? info->stage : 0;
    engine::RefPtr<BasePopup> popup;
    if (landmark) {
        if (succeeded) {
            popup = LandMarkAchieved::create(stage);
        } else {
            popup =
                LandMarkStage::create(UserInfo::getInstance()->getCurrentEpisode(), stage, false);
        }
    } else if (retrying) {
        // 3 is the least that offers the start popup. Below it popup stays null, and the ending
        // goes straight on to call 1 of onStageFinished.
        if (UserInfo::getInstance()->getLife() > 2) {
            popup = StageStart::create(stage);
        } else {
            EpisodeMain::m_IsOutofLife = true;
        }
    } else {
        popup = StageComplete::create(stage, false);
    }
    if (!popup) {
        onStageFinished(Result{});
        return;
    }
    popup->setCallback([this](Result r) { onStageFinished(r); });
    GameManager::getInstance()->showPopup(popup, false);
}

// The flags are set first, since onStageFinished picks the popup from them at once. Pause mode
// keeps touches from counting meanwhile.
void StageMain::onRetryHandler() {
    retrying = true;
    succeeded = false;
    m_GameMode = GAME_MODE_PAUSE;
    finishCount = 0;
    onStageFinished(Result{});
}

void StageMain::onPauseHandler() {
    SoundManager::getInstance()->pauseBgm();
    m_GameMode = GAME_MODE_PAUSE;
    // The caption is built hidden, so the step number passed does not matter.
    shutter->closeShutter(false, 1);
}

void StageMain::onResumeHandler() {
    SoundManager::getInstance()->resumeBgm();
    // Play is on as soon as the blades start to move; no callback is passed, so onShutterOpen does
    // not run again.
    m_GameMode = GAME_MODE_PLAY;
    shutter->openShutter(nullptr, true);
}

void StageMain::onOutOfTime() {
    SoundManager::getInstance()->pauseBgm();
    m_GameMode = GAME_MODE_PAUSE;
    shutter->closeShutter(false, 1);
    // Half a second equals ScreenShutter::CLOSE_TIME, so the popup comes up once the blades have
    // closed.
    scheduleOnce([this](float) { showOutOfTimePopup(); }, 0.5f, "out_of_time");
}

void StageMain::showOutOfTimePopup() {
    const StageInfo* info = currentStage();
    auto popup = OutOfPopup::create(POPUP_TIME_OVER, info ? info->stage : 0, false);
    if (!popup) {
        onOutofPopUpCallback(Result{});
        return;
    }
    popup->setCallback([this](Result r) { onOutofPopUpCallback(r); });
    GameManager::getInstance()->showPopup(popup, false);
}

void StageMain::onOutofPopUpCallback(const Result& result) {
    const StageInfo* info = currentStage();
    // Play goes on only if the popup answers with this stage's number and the flag set.
    // EVENT_ONEMORE_CHANCE is raised before EVENT_RESUME, so its listeners act while the game is
    // still paused. Any other answer ends the stage as failed.
    if (info && result.value == info->stage && result.flag) {
        NetworkHandler::getInstance()->sendRequest(
            ServerCommand::postStageUseItem(info->playIdx, ITEM_ONE_MORE, nullptr));
        raise(EVENT_ONEMORE_CHANCE);
        raise(EVENT_RESUME);
        return;
    }
    finishCount = 0;
    succeeded = false;
    onStageFinished(Result{});
}

void StageMain::onItemUseHandler(const ItemUseRecord& record) {
    StageInfo* info = currentStage();
    if (!info || StringUtil::getStoI(record.kind) != 4) {
        return;
    }
    // The record's free mark counts only on stage 1 and not in a landmark; elsewhere the hint is
    // charged.
    const bool free = record.free == "1" && info->stage == 1 && !info->isLandmark;
    // Drawn once and used for both pictures, which then point at the same difference. With none
    // left the handler returns before anything is charged.
    const std::string id = info->getItemHint();
    if (id.empty()) {
        return;
    }
    leftScreen->useItemHint(id);
    rightScreen->useItemHint(id);
    SoundManager::getInstance()->playSound(HINT_SOUND);
    if (free) {
        return;
    }
    // Taken from the count now, so a slow queue never shows hints the player does not own;
    // the server's answer sets the count it books (giving the hint back on a refusal).
    UserInfo* user = UserInfo::getInstance();
    user->setHint(std::max(user->getHint() - 1, 0));
    raise(EVENT_UPDATE_ITEMS);
    auto request = ServerCommand::postStageUseItem(
        info->playIdx, 4, [](bool success, rapidjson::Document& answer) {
            if (success && answer.IsObject() && answer.HasMember("hint")) {
                UserInfo::getInstance()->setUserItem(answer);
            }
        });
    request->addParams("order", std::to_string(++hintOrder));
    NetworkHandler::getInstance()->sendRequest(request);
}

// With true, a listener that swallows touches is put on the top layer; with false there is none,
// and touches reach the game. The old listener is removed first in both cases, so repeated calls
// leave at most one.
void StageMain::setTouchEnabled(bool enabled) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (blocker) {
        dispatcher->removeEventListener(blocker);
        blocker = nullptr;
    }
    if (enabled) {
        blocker = engine::EventListenerTouchOneByOne::create();
        blocker->setSwallowTouches(true);
        blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        dispatcher->addEventListenerWithSceneGraphPriority(blocker, touchBlocker);
    }
}
