// The server-facing side of GameManager that opens a session and loads the profile.

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/IapUtil.h"
#include "text/StringUtil.h"

// Loads the stage tables and sends the request directly instead of through sendRequest. On success
// the progress overlay stays up through the profile load, until onGameLoadCompleted hides it.
void GameManager::connect() {
    showProgress(false);
    GameConfig::getInstance()->setStageJson();
    ServerCommand::connect([this](bool success, rapidjson::Document& answer) {
        connectCompleted(success, answer);
    })->send();
}

void GameManager::connectCompleted(bool success, rapidjson::Document& answer) {
    NetworkHandler* handler = NetworkHandler::getInstance();
    // The state is set whatever the outcome; the session key and the profile load follow only on
    // success.
    handler->setSessionState(SESSION_READY);
    if (!success) {
        return;
    }
    // Stored before gameLoading hands over the next request, so that request is made with the key
    // in place.
    handler->setSessionKey(JsonUtil::getStr(answer, "sessionkey", ""));
    gameLoading(false);
    setCrashlyics(JsonUtil::getStr(answer, "useridx", ""), JsonUtil::getInt(answer, "stage", 0));
    const std::string version = JsonUtil::getStr(answer, "resource_version", "");
    // The versions are compared as numbers and only ever raised: "0010" replaces "0006" because 10
    // is greater than 6. An equal, lower or malformed version changes nothing.
    if (GameConfig::isResourceVersion(version) &&
        StringUtil::getStoI(version) > StringUtil::getStoI(GameConfig::m_ResourceVersion)) {
        GameConfig::m_ResourceVersion = version;
    }
}

void GameManager::gameLoading(bool withProgress) {
    // connect has its overlay up already and passes false; the back key after a finished stage
    // passes true.
    if (withProgress) {
        showProgress(false);
    }
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getUserInfoAll([this](bool success, rapidjson::Document& answer) {
            onGameLoadCompleted(success, answer);
        }));
}

// The map opens even when the load failed, and then shows the profile data held before. On success
// the profile is stored first, because changeScene builds the map at once.
void GameManager::onGameLoadCompleted(bool success, rapidjson::Document& answer) {
    hideProgress();
    if (success) {
        UserInfo::getInstance()->setUserinfoAll(answer);
    }
    changeScene(SCENE_EPISODE, 1, 1);
    // A store purchase cut off before the server's answer is verified again now the
    // session is open; the map is on screen for its notice.
    IapUtil::getInstance()->inappCheck();
}

// Refreshes the user data in the background, with no overlay and no scene change. A failed or
// non-object answer leaves the stored data untouched.
void GameManager::onLoadUserInfo() {
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getUserInfo([this](bool success, rapidjson::Document& answer) {
            onCompletedUserInfo(success, answer);
        }));
}

void GameManager::onCompletedUserInfo(bool success, rapidjson::Document& answer) {
    if (success && answer.IsObject()) {
        UserInfo::getInstance()->setUserInfo(answer);
    }
}

bool GameManager::hasQueuedRequests() const {
    return NetworkHandler::getInstance()->hasQueue();
}
