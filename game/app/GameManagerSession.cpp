// The server-facing side of GameManager: connect, the loading flows, the lost-connection
// popups and the back key. The request layer replaces these bodies with the real flows; until
// it lands there is no queue, no session and no system popup to show.

#include "app/GameManager.h"

void GameManager::backButtonHandler() {
    // Filled by the request layer: queue check, closing the top popup, the quit prompt and the
    // stage's pause.
}

void GameManager::onLoadUserInfo() {
    // Filled by the request layer: queues "getUserInfo".
}

void GameManager::onLostConnect() {
    // Filled by the request layer: shows the reconnect popup.
}

void GameManager::onLostConnectRetry() {
    // Filled by the request layer: shows the restart popup.
}

bool GameManager::hasQueuedRequests() const {
    // No request queue exists yet, so nothing is ever queued.
    return false;
}
