/*
 * Lays out the stage's panels around the screen centre and passes stage changes on to them. init()
 * decides once between landmark and match panels, so the pointers of the other kind stay null and
 * later calls must choose by stage kind. Entering the scene starts a repeating hint timer, which
 * each reported find restarts. The film and score panels read their numbers from GameManager's
 * stage info, so that must be current before onUpdate() or onSpotItHandler() runs.
 */
#include "stage/GamePanel.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "popups/stage/StagePause.h"
#include "stage/FilmPanel.h"
#include "stage/InfoPanel.h"
#include "stage/IngameItemPanel.h"
#include "stage/RankPanel.h"
#include "stage/ScorePanel.h"
#include "stage/StepPanel.h"
#include "stage/TimePanel.h"
#include "ui/SpriteButton.h"

namespace {

constexpr char RECOMMEND_KEY[] = "hint_recommend";
constexpr char PAUSE_IMAGE[] = "images/stage/btn_pause.png";

}  // namespace

engine::RefPtr<GamePanel> GamePanel::create() {
    auto panel = engine::makeRef<GamePanel>();
    return panel->init() ? panel : nullptr;
}

bool GamePanel::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setName("game_panel");
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    landmark = info && info->isLandmark;
    GameConfig* config = GameConfig::getInstance();
    const int W = config->getWidth();
    const int H = config->getHeight();
    // A 960 x 640 screen gives d = min(430, 500) = 430, hence g = 0.86, e = 52 and top = 588; on
    // larger screens d stops at 500.
    const int d = (W >= 1050 && H >= 640) ? 500 : std::min(W / 2 - 50, H - 140);
    const float g = static_cast<float>(d) / 500.f;
    const int e = (H - d) / 4;
    const int top = H - e;
    const float halfW = static_cast<float>(W / 2);

    infoPanel = InfoPanel::create(info ? info->stage : 1);
    infoPanel->setPosition(halfW - d - 15.f, top + 35.f);
    addChild(infoPanel);
    filmPanel = FilmPanel::create();
    filmPanel->setPosition(halfW + d + 20.f, top - 25.f);
    addChild(filmPanel);
    itemPanel = IngameItemPanel::create();
    itemPanel->setPosition(halfW + d - 120.f, e - 1.f);
    addChild(itemPanel);
    pauseButton = SpriteButton::create(PAUSE_IMAGE);
    if (!pauseButton) {
        // An empty button keeps the naming, placing and handler code below working when the image
        // is missing.
        pauseButton = SpriteButton::create();
    }
    pauseButton->setName("pause_button");
    // Half the width is taken off so that a centred button ends at halfW + d + 20.
    pauseButton->setPosition(halfW + d + 20.f - pauseButton->getContentSize().width / 2.f, e + 1.f);
    pauseButton->setClickHandler([this](void*) { onPauseClick(); });
    addChild(pauseButton);

    if (landmark) {
        timePanel = TimePanel::create();
        timePanel->setScale(g);
        timePanel->setPosition(halfW, static_cast<float>(H / 2));
        addChild(timePanel);
    } else {
        stepPanel = StepPanel::create();
        stepPanel->setScale(std::max(g, 0.8f));
        stepPanel->setPosition((g - 1.f) * 100.f + halfW, static_cast<float>(top));
        addChild(stepPanel);
        // With g = 0.86 the floor of 0.9 applies, so the row starts 63 to the right of halfW - d.
        const float rankScale = std::max(g, 0.9f);
        rankPanel = RankPanel::create();
        rankPanel->setScale(rankScale);
        rankPanel->setPosition(halfW - d + 70.f * rankScale, static_cast<float>(e));
        addChild(rankPanel);
        scorePanel = ScorePanel::create();
        scorePanel->setPosition(halfW + d - 120.f, static_cast<float>(top));
        addChild(scorePanel);
    }
    return true;
}

void GamePanel::onEnter() {
    engine::Node::onEnter();
    startRecommend();
}

void GamePanel::startRecommend() {
    // Dropping the running timer first makes the next wait count from zero.
    unschedule(RECOMMEND_KEY);
    schedule([this](float) { itemPanel->onItemRecommend(); }, RECOMMEND_INTERVAL, RECOMMEND_KEY);
}

void GamePanel::onUpdate() {
    filmPanel->onUpdate();
    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    if (landmark) {
        timePanel->onUpdate();
    } else if (info) {
        stepPanel->onUpdate(info->step);
    }
}

void GamePanel::onSpotItHandler(const std::string& id) {
    itemPanel->onUnItemRecommend();
    startRecommend();
    // Each of these two calls acts in one stage kind: the first needs the counter, the second the
    // pointers.
    filmPanel->onUpdate();
    filmPanel->onSpotIt(id);
    // Null in landmark stages.
    if (scorePanel) {
        scorePanel->onUpdate();
    }
}

void GamePanel::onPauseClick() {
    // The event goes out before the popup is created, so it is sent even if creation fails.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_PAUSE);
    showPausePopup();
}

void GamePanel::showPausePopup() {
    if (auto popup = StagePause::create()) {
        GameManager::getInstance()->showPopup(popup, false);
    }
}
