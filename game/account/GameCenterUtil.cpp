/*
 * Connects the host's game-services sign-in to the game. init() routes the host's report to the
 * singleton, which saves the state and then announces it; the remaining calls ask the host
 * directly.
 */
#include "account/GameCenterUtil.h"

#include "app/EventNames.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"

GameCenterUtil* GameCenterUtil::getInstance() {
    static GameCenterUtil* instance = new GameCenterUtil();
    return instance;
}

void GameCenterUtil::init() {
    initGameCenter([](bool signedIn) { getInstance()->onConnectionChanged(signedIn); });
}

void GameCenterUtil::signin() {
    gpsSignin();
}

bool GameCenterUtil::isSignedIn() {
    return gpsIsSignedIn();
}

std::string GameCenterUtil::getPlayerId() {
    return gpsIsSignedIn() ? getUserPlayerID() : std::string();
}

void GameCenterUtil::onConnectionChanged(bool signedIn) {
    auto* store = engine::UserDefault::getInstance();
    // Saved and flushed before the event goes out, so a listener that reads the stored flag finds
    // the new state.
    store->setBoolForKey(KEY_USER_GAMECENTER, signedIn);
    store->flush();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_UPDATE_GAME_CENTER);
}
