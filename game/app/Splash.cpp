/*
 * Shows the opening screen while sign-in runs, then moves on to the login scene. init adds the
 * children under fixed tags and onResize places them by those tags. onEnter listens for the
 * sign-in event before starting the sign-in, and that event leads to onLoginComplete, which
 * changes the scene.
 */
#include "app/Splash.h"

#include "account/GameCenterUtil.h"
#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/ImageManager.h"
#include "ui/SpriteAnimation.h"

namespace {

constexpr char BACKGROUND[] = "images/login/bg.jpg";
constexpr char LOGO[] = "images/login/logo.png";
constexpr char LOADING_SHEET[] = "images/login/loading.png";
constexpr int LOADING_FRAME = 45;
constexpr int LOADING_FRAME_MS = 70;

}  // namespace

engine::RefPtr<Splash> Splash::create() {
    auto layer = engine::makeRef<Splash>();
    return layer->init() ? layer : nullptr;
}

engine::RefPtr<engine::Scene> Splash::createScene() {
    auto layer = create();
    return wrapInScene(layer);
}

bool Splash::init() {
    if (!BaseLayer::init()) {
        return false;
    }
    // Each picture is optional: one that fails to load is left out and init still succeeds.
    if (auto background = ImageManager::getSprite(BACKGROUND)) {
        addChild(background, 0, TAG_BACKGROUND);
    }
    if (auto logo = ImageManager::getSprite(LOGO)) {
        addChild(logo, 0, TAG_LOGO);
    }
    // As many frames as the sheet has 45-pixel columns.
    if (auto loading =
            SpriteAnimation::create(ImageManager::getTexture(LOADING_SHEET), LOADING_FRAME,
                                    LOADING_FRAME, LOADING_FRAME_MS, -1, false, false)) {
        addChild(loading, 0, TAG_LOADING);
        loading->runAnimation(SpriteAnimation::REPEAT_FOREVER, true, false, 0);
    }
    // Must follow the addChild calls, since the positions are applied to children looked up by
    // tag.
    onResize();
    return true;
}

void Splash::onResize() {
    GameConfig* config = GameConfig::getInstance();
    // Integer halves keep the centre on whole units; a width of 721 gives 360.
    int halfW = config->getWidth() / 2;
    int halfH = config->getHeight() / 2;
    positionByTag(TAG_BACKGROUND, static_cast<float>(halfW), static_cast<float>(halfH),
                  config->getBackgroundScale(), this);
    positionByTag(TAG_LOGO, static_cast<float>(halfW), static_cast<float>(halfH + 50), this);
    positionByTag(TAG_LOADING, static_cast<float>(halfW), 92.f, this);
}

void Splash::onEnter() {
    BaseLayer::onEnter();
    // onEnter can run more than once for the same layer; the flag keeps it to one listener and one
    // sign-in.
    if (_listening) {
        return;
    }
    _listening = true;
    // Registered ahead of signin() so a report sent during that call is not missed. The event's
    // content is ignored, so every outcome leads to the login scene.
    auto listener = engine::EventListenerCustom::create(
        EVENT_UPDATE_GAME_CENTER, [this](engine::EventCustom*) { onLoginComplete(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    GameCenterUtil::getInstance()->signin();
}

void Splash::onLoginComplete() {
    GameManager::getInstance()->changeScene(SCENE_LOGIN, 1, 1);
}
