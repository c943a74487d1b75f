/*
 * Switches the running scene and tracks what is layered on top of it. A change by type builds the
 * scene, records it as current, forgets the old popup tags and then hands it to the director.
 * Popups get their tag from a cycling counter, and the tag list serves as the popup stack, newest
 * last, until a close event takes a tag off. The progress and tutorial overlays use fixed tags and
 * stay outside that list. Popups and overlays attach to currentScene, so showing one before the
 * first scene change does nothing.
 */
#include <algorithm>

#include "account/LoginScene.h"
#include "account/SystemPopup.h"
#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/Splash.h"
#include "download/ProgressPopup.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "popups/stage/StagePause.h"
#include "stage/StageMain.h"

namespace {
GameManager* s_instance = nullptr;
}

GameManager* GameManager::getInstance() {
    if (!s_instance) {
        s_instance = new GameManager();
    }
    return s_instance;
}

void GameManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// The listeners capture this, so they must not outlive the object; the destructor removes them
// through the same dispatcher. The two install calls give sessionPopups its functions, letting the
// session code open popups without knowing their classes.
GameManager::GameManager() {
    _dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _listeners.push_back(_dispatcher->addCustomEventListener(
        EVENT_LOST_CONNECT_RETRY, [this](engine::EventCustom*) { onLostConnectRetry(); }));
    _listeners.push_back(_dispatcher->addCustomEventListener(
        EVENT_LOST_CONNECT, [this](engine::EventCustom*) { onLostConnect(); }));
    _listeners.push_back(_dispatcher->addCustomEventListener(
        EVENT_CLOSE_POPUP, [this](engine::EventCustom* e) { onClosePopupHandler(e); }));
    SystemPopup::installSessionPopups(sessionPopups);
    StagePause::installSessionPopups(sessionPopups);
}

GameManager::~GameManager() {
    // The listeners live in the dispatcher they were added to; a reset director took them.
    engine::Director* d = engine::Director::peekInstance();
    // With no director, or one that has a different dispatcher, the stored listener pointers are
    // stale and must not be touched.
    if (d && d->getEventDispatcher() == _dispatcher) {
        for (auto* listener : _listeners) {
            _dispatcher->removeEventListener(listener);
        }
    }
}

engine::RefPtr<engine::Scene> GameManager::getScene(SceneType type, int, int) {
    switch (type) {
        case SCENE_SPLASH:
            return Splash::createScene();
        case SCENE_LOGIN:
            return LoginScene::createScene();
        case SCENE_EPISODE:
            return EpisodeMain::createScene();
        case SCENE_STAGE:
            return StageMain::createScene();
        default:
            return nullptr;
    }
}

void GameManager::changeScene(SceneType type, int a, int b) {
    engine::RefPtr<engine::Scene> scene = getScene(type, a, b);
    // A type without a scene changes nothing: the current scene, its type and its popups stay.
    if (scene) {
        changeScene(scene, type);
    }
}

void GameManager::changeScene(engine::Scene* scene, SceneType type) {
    if (!scene) {
        return;
    }
    // currentScene is a plain pointer that owns nothing, so this reference keeps the scene alive
    // until the director has taken it over.
    engine::RefPtr<engine::Scene> keep(scene);
    currentScene = scene;
    currentSceneType = type;
    // currentScene is already the new scene here, so the tags are looked up there. The old scene's
    // popups are not removed one by one but go with their scene; the tag list is emptied either
    // way.
    forgetPopupsOn(currentScene);
    engine::Director* director = engine::Director::getInstance();
    // The first scene starts the director; later ones replace the running scene.
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    director->purgeCachedData();
}

void GameManager::forgetPopupsOn(engine::Scene* scene) {
    for (int tag : popupTags) {
        if (tag > 0 && scene && scene->getChildByTag(tag)) {
            scene->removeChildByTag(tag, true);
        }
    }
    popupTags.clear();
}

// At 2001 the counter is set to 1000 and the increment below makes it 1001, so 1000 is handed out
// only once.
int GameManager::takePopupTag() {
    int tag = nextPopupTag;
    if (nextPopupTag >= LAST_POPUP_TAG) {
        nextPopupTag = FIRST_POPUP_TAG;
    }
    ++nextPopupTag;
    return tag;
}

void GameManager::showPopup(engine::Node* popup, bool onTop) {
    // Checked before a tag is claimed, so a rejected popup uses up no number and leaves no tag on
    // the stack.
    if (!popup || !currentScene) {
        return;
    }
    int tag = takePopupTag();
    popup->setTag(tag);
    popupTags.push_back(tag);
    currentScene->addChild(popup, onTop ? POPUP_TOP_Z : POPUP_Z);
}

void GameManager::removeAllPopup() {
    forgetPopupsOn(currentScene);
}

// The event's user data points to the tag of the closing popup. Only the tag is forgotten here;
// the node itself is not removed. An unknown tag is ignored.
void GameManager::onClosePopupHandler(engine::EventCustom* event) {
    const int* tag = event ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (!tag || *tag <= 0) {
        return;
    }
    auto it = std::find(popupTags.begin(), popupTags.end(), *tag);
    if (it != popupTags.end()) {
        popupTags.erase(it);
    }
}

void GameManager::showProgress(bool autoHide) {
    // At most one overlay is shown. A second call leaves the first in place, along with the
    // autoHide it was created with.
    if (!currentScene || currentScene->getChildByTag(PROGRESS_TAG)) {
        return;
    }
    if (engine::RefPtr<ProgressPopup> progress = ProgressPopup::create(autoHide)) {
        currentScene->addChild(progress, PROGRESS_Z, PROGRESS_TAG);
    }
}

void GameManager::hideProgress() {
    if (currentScene && currentScene->getChildByTag(PROGRESS_TAG)) {
        currentScene->removeChildByTag(PROGRESS_TAG, true);
    }
}

void GameManager::showTutorial(engine::Node* overlay) {
    if (!overlay || !currentScene) {
        return;
    }
    // The tag lies outside 1000..2001 and is not put on the popup stack, so removeAllPopup and the
    // back key pass the tutorial by. Its z order of 5000 is above ordinary popups at 1000 and
    // below topmost ones at 10000.
    overlay->setTag(TUTORIAL_TAG);
    currentScene->addChild(overlay, TUTORIAL_Z);
}

void GameManager::removeTutorial() {
    if (currentScene && currentScene->getChildByTag(TUTORIAL_TAG)) {
        currentScene->removeChildByTag(TUTORIAL_TAG, true);
    }
}

void GameManager::endGame() {
    engine::Director::getInstance()->end();
}
