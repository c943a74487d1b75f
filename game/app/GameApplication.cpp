/*
 * Connects the host's notifications to the game's services. Launch sets the screen size, starts
 * the services one after another and ends by opening the splash scene. Later calls pause or resume
 * the music, refresh timers and profile, and pass a new window size on to the view, GameConfig and
 * the current layer.
 */
#include "app/GameApplication.h"

#include "account/GameCenterUtil.h"
#include "account/LoginUtil.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "bridge/EncryptUtil.h"
#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetworkHandler.h"
#include "shop/AdsUtil.h"
#include "shop/IapUtil.h"
#include "shop/ShopLinks.h"
#include "text/LanguageManager.h"
#include "text/TimerUtil.h"
#include "ui/BaseLayer.h"

GLContextAttrs GameApplication::getGLContextAttrs() {
    return GLContextAttrs{};
}

bool GameApplication::applicationDidFinishLaunching() {
    // The host has already opened the window titled "GlimmerGallery" (or a headless view);
    // the director's view always exists.
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(FRAME_INTERVAL);
    resizeFrame();
    // The key is set before the network starts. GameConfig::m_CipherKey must therefore be filled
    // before launch.
    EncryptUtil::setKey(GameConfig::m_CipherKey);
    NetworkHandler::getInstance()->initNetwork();
    LanguageManager::getInstace()->init(getLocalLanguage());
    PaymentConfig::initPayment();
    TimerUtil::getInstance()->initTimer();
    SoundManager::getInstance()->initSound();
    GameConfig::m_Version = getAppVersion();
    // Each init fills its report slot.
    LoginUtil::getInstance()->init();
    AdsUtil::getInstance()->init();
    IapUtil::getInstance()->init();
    ShopLinks::install();
    GameCenterUtil::getInstance()->init();
    // Comes last, so the first scene finds the services above already initialised.
    GameManager::getInstance()->changeScene(SCENE_SPLASH, 1, 1);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    SoundManager::getInstance()->pauseBgm();
}

void GameApplication::applicationWillEnterForeground() {
    // An ad on screen keeps the music paused; its close resumes it.
    if (!AdsUtil::getInstance()->isPlaying()) {
        SoundManager::getInstance()->resumeBgm();
    }
    TimerUtil::getInstance()->updateTimer();
    GameManager* gm = GameManager::getInstance();
    // The profile is reloaded only on the episode scene, and only if no request is waiting, so the
    // reload does not join a queue already in progress.
    if (gm->getCurrentSceneType() == SCENE_EPISODE && !gm->hasQueuedRequests()) {
        gm->onLoadUserInfo();
    }
}

void GameApplication::applicationScreenSizeChanged(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    // Must precede resizeFrame(), which reads the frame size back from the view.
    director->getOpenGLView()->setFrameSize(
        {static_cast<float>(width), static_cast<float>(height)});
    resizeFrame();
    engine::Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene) {
        return;
    }
    // The layer lays itself out again only now, when the new design size is in place. A scene
    // without a BaseLayer under this tag is skipped.
    if (auto* layer = dynamic_cast<BaseLayer*>(scene->getChildByTag(GameManager::LAYER_TAG))) {
        layer->onResize();
    }
}

// Fixes the shorter side at 640 and stretches the other by the frame's ratio. A 1280 x 720 frame
// gives 1280 * 640 / 720 = 1137.8 by 640; a square one gives 640 by 640.
void GameApplication::resizeFrame() {
    engine::View* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size& frame = view->getFrameSize();
    if (frame.width <= 0.f || frame.height <= 0.f) {
        return;
    }
    float width = SHORT_SIDE;
    float height = SHORT_SIDE;
    if (frame.width > frame.height) {
        width = frame.width * SHORT_SIDE / frame.height;
    } else {
        height = frame.height * SHORT_SIDE / frame.width;
    }
    // GameConfig gets whole units, 1137 in that example, while the view keeps the fraction.
    GameConfig::getInstance()->setContentSize(static_cast<int>(width), static_cast<int>(height));
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
}
