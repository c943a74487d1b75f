#include "episode/EpisodeMain.h"

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMap.h"
#include "episode/LeaderBoard.h"
#include "episode/UserPanel.h"
#include "ui/BasePopup.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"

int EpisodeMain::m_PlayedStage = 0;
int EpisodeMain::m_NextStage = 0;
int EpisodeMain::m_UpdateStage = 0;
int EpisodeMain::m_UpdateLandmark = 0;
bool EpisodeMain::m_EpisodeCompleted = false;
int EpisodeMain::m_FreeGift = 0;
bool EpisodeMain::m_IsOutofLife = false;
bool EpisodeMain::m_DailyGift = false;
bool EpisodeMain::m_WelcomeBackGift = false;
std::vector<std::string> EpisodeMain::m_AdminGiftList;
bool EpisodeMain::m_OpenedOffer = false;
bool EpisodeMain::m_OpenRankList = true;
bool EpisodeMain::m_IsPlayLandmark = true;

namespace {

constexpr char BACKGROUND[] = "images/episode/bg_map.jpg";
constexpr char TOP_BAR[] = "images/panels/top_bar.png";
constexpr float TOP_BAR_HEIGHT = 82.f;
constexpr float MAP_BOTTOM = -30.f;

}  // namespace

void EpisodeMain::resetStatics() {
    m_PlayedStage = 0;
    m_NextStage = 0;
    m_UpdateStage = 0;
    m_UpdateLandmark = 0;
    m_EpisodeCompleted = false;
    m_FreeGift = 0;
    m_IsOutofLife = false;
    m_DailyGift = false;
    m_WelcomeBackGift = false;
    m_AdminGiftList.clear();
    m_OpenedOffer = false;
    m_OpenRankList = true;
    m_IsPlayLandmark = true;
}

engine::RefPtr<EpisodeMain> EpisodeMain::create() {
    auto layer = engine::makeRef<EpisodeMain>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> EpisodeMain::createScene() {
    auto layer = create();
    return wrapInScene(layer);
}

bool EpisodeMain::init() {
    if (!BaseLayer::init()) {
        return false;
    }
    buildLayout();
    // The map has read what the last play changed; this visit owns it now, so a scene that
    // comes and goes before the chain ends cannot lose or repeat it.
    visitUpdateStage = m_UpdateStage;
    visitUpdateLandmark = m_UpdateLandmark;
    m_UpdateStage = 0;
    m_UpdateLandmark = 0;
    m_FreeGift = 0;
    m_EpisodeCompleted = false;
    onResize();
    return true;
}

void EpisodeMain::addButton(const char* path, int tag, void (EpisodeMain::*handler)(), int z) {
    if (auto button = SpriteButton::create(path)) {
        button->setClickHandler([this, handler](void*) { (this->*handler)(); });
        addChild(button, z, tag);
    }
}

void EpisodeMain::buildLayout() {
    if (auto background = ImageManager::getSprite(BACKGROUND)) {
        addChild(background, 0, TAG_BACKGROUND);
    }
    addChild(engine::LayerColor::create({0, 0, 0, 30}), 1, TAG_DIM);
    addButton("images/panels/icon_leader.png", TAG_LEADER_BUTTON, &EpisodeMain::onOpenLeaderBoard);
    map = EpisodeMap::create();
    if (map) {
        addChild(map, 2, TAG_MAP);
    }
    if (auto offers = makeOfferPanel()) {
        addChild(offers, 4, TAG_OFFER_PANEL);
    }
    auto bar = engine::Scale9Sprite::create(TOP_BAR, engine::Rect{0.f, 0.f, 10.f, TOP_BAR_HEIGHT},
                                            engine::Rect{4.f, 10.f, 2.f, 62.f});
    if (bar) {
        addChild(bar, 4, TAG_TOP_BAR);
    }
    addButton("images/panels/icon_passport.png", TAG_PASSPORT_BUTTON, &EpisodeMain::onOpenPassPort);
    addButton("images/panels/btn_option.png", TAG_OPTION_BUTTON, &EpisodeMain::onOpenSetting, 5);
    if (auto panel = UserPanel::create(UserPanel::STATE_COUNTERS)) {
        addChild(panel, 5, TAG_USER_PANEL);
    }
    addButton("images/panels/icon_map.png", TAG_CITY_MAP_BUTTON, &EpisodeMain::onOpenCityMap);
    leaderBoard = LeaderBoard::create();
    if (leaderBoard) {
        addChild(leaderBoard, 6, TAG_LEADER_BOARD);
    }
}

void EpisodeMain::onResize() {
    GameConfig* config = GameConfig::getInstance();
    const float w = static_cast<float>(config->getWidth());
    const float h = static_cast<float>(config->getHeight());
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const float left = origin.x;
    const float bottom = origin.y;
    positionByTag(TAG_BACKGROUND, static_cast<float>(config->getWidth() / 2),
                  static_cast<float>(config->getHeight() / 2), config->getBackgroundScale(), this);
    if (auto* dim = dynamic_cast<engine::LayerColor*>(getChildByTag(TAG_DIM))) {
        dim->setContentSize({w, h});
    }
    positionByTag(TAG_LEADER_BUTTON, left + 57.f, h - 227.f, this);
    const float s = std::min((h - 50.f) / 640.f, config->getCoverScale());
    positionByTag(TAG_MAP, (1.f - s) * w * 0.5f, MAP_BOTTOM, s, this);
    positionByTag(TAG_OFFER_PANEL, left + 195.f, h - 132.f, this);
    if (auto* bar = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(TAG_TOP_BAR))) {
        bar->setContentSize({w, TOP_BAR_HEIGHT});
        bar->setPosition(static_cast<float>(config->getWidth() / 2), h - TOP_BAR_HEIGHT / 2.f);
    }
    positionByTag(TAG_PASSPORT_BUTTON, left + 55.f, bottom + 64.f, this);
    positionByTag(TAG_OPTION_BUTTON, w - left - 45.f, h - 40.f, this);
    positionByTag(TAG_USER_PANEL, 0.f, h - 40.f, this);
    positionByTag(TAG_CITY_MAP_BUTTON, left + 57.f, h - 137.f, this);
}

void EpisodeMain::listen(const char* eventName, std::function<void(engine::EventCustom*)> handler) {
    auto listener = engine::EventListenerCustom::create(eventName, std::move(handler));
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    listeners.push_back(listener.get());
}

void EpisodeMain::onEnter() {
    BaseLayer::onEnter();
    onResize();
    SoundManager::getInstance()->playBgm(SoundManager::BGM_MAP, 0.5f);
    if (!listeners.empty()) {
        return;
    }
    listen(EVENT_STAGE_MOVE_COMPLETED, [this](engine::EventCustom*) { onStageMoveCompleted(); });
    listen(EVENT_STAGE_CLICK, [this](engine::EventCustom* event) {
        if (const int* stage = static_cast<const int*>(event->getUserData())) {
            onStageClickHandler(*stage);
        }
    });
    listen(EVENT_LANDMARK_STAGE_CLICK, [this](engine::EventCustom* event) {
        if (const int* landmark = static_cast<const int*>(event->getUserData())) {
            onLandMarkStageClickHandler(*landmark);
        }
    });
    listen(EVENT_OPEN_LEADER_BOARD, [this](engine::EventCustom*) { onOpenLeaderBoard(); });
}

void EpisodeMain::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    if (UserInfo::getInstance()->getStage() == 0) {
        showTutorial({1}, 0);
    } else if (visitUpdateStage == 5) {
        showTutorial({7}, 0);
    }
}

void EpisodeMain::showTutorial(const std::vector<int>& steps, int stage) {
    if (auto overlay = makeTutorial(steps, stage)) {
        GameManager::getInstance()->showTutorial(overlay);
    }
}

void EpisodeMain::onOpenLeaderBoard() {
    m_OpenRankList = false;
    if (leaderBoard) {
        leaderBoard->onOpen();
    }
}

void EpisodeMain::onOpenSetting() {
    if (auto popup = makeSetting()) {
        GameManager::getInstance()->showPopup(popup, false);
    }
}

void EpisodeMain::onOpenCityMap() {
    if (auto popup = makeCityMap(UserInfo::getInstance()->getCurrentEpisode())) {
        GameManager::getInstance()->showPopup(popup, false);
    }
}

void EpisodeMain::onOpenPassPort() {
    if (auto popup = makePassPort(0, false)) {
        GameManager::getInstance()->showPopup(popup, false);
    }
}
