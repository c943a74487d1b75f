// The server-facing side of GameManager that answers a lost connection and the back key.

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetworkHandler.h"
#include "net/SessionPopups.h"
#include "stage/StageMain.h"

namespace {

// Events go through the director's dispatcher and carry no user data, so listeners learn just that
// the event happened.
void raise(const char* eventName) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

}  // namespace

void GameManager::showSystemPopup(int kind, bool onTop) {
    // The RefPtr holds the new popup until showPopup has added it to the scene.
    engine::RefPtr<engine::Node> popup = sessionPopups.makeSystemPopup(kind);
    showPopup(popup, onTop);
}

void GameManager::onLostConnect() {
    showSystemPopup(SessionPopups::POPUP_LOST_CONNECT, false);
}

void GameManager::onLostConnectRetry() {
    showSystemPopup(SessionPopups::POPUP_LOST_INTERNET, false);
}

void GameManager::backButtonHandler() {
    // While a request is queued the key press is swallowed, so the back key opens, closes or
    // switches nothing before the answer arrives.
    if (NetworkHandler::getInstance()->hasQueue()) {
        return;
    }
    // Only the newest popup is asked. The press ends here even when that popup refuses to close or
    // its node is gone, so nothing beneath it reacts.
    if (!popupTags.empty()) {
        engine::Node* top = currentScene ? currentScene->getChildByTag(popupTags.back()) : nullptr;
        if (top) {
            // Asked first: closing may take the popup off the scene.
            const bool pause = sessionPopups.isPausePopup(top);
            // EVENT_RESUME answers the EVENT_PAUSE raised below, so it is sent only when the pause
            // popup really closed.
            if (sessionPopups.closeByBackKey(top) && pause) {
                raise(EVENT_RESUME);
            }
        }
        return;
    }
    if (currentSceneType != SCENE_STAGE) {
        showSystemPopup(SessionPopups::POPUP_EXIT, true);
        return;
    }
    switch (StageMain::m_GameMode) {
        case StageMain::GAME_MODE_END:
            // A finished landmark returns to the login scene. An ordinary stage, or no stage at
            // all, reloads the profile, which ends on the episode map.
            if (currentStage && currentStage->isLandmark) {
                changeScene(SCENE_LOGIN, 1, 1);
            } else {
                gameLoading(true);
            }
            break;
        case StageMain::GAME_MODE_PLAY:
            raise(EVENT_PAUSE);
            showPopup(sessionPopups.makePausePopup(), false);
            break;
        default:
            break;
    }
}
