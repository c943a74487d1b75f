#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "net/NetworkRequest.h"

namespace engine {
class Scheduler;
}

enum SessionState {
    SESSION_READY = 0,          // requests go out normally
    SESSION_SIGNING_IN = 1,     // "login" or "mobile/connect" under way; the queue waits
    SESSION_NEEDS_CONNECT = 2,  // the next tick starts GameManager::connect
    SESSION_NEEDS_LOGIN = 3,    // the next tick sends "login", or falls back to a connect
};

// The queue every server request goes through, one at a time, with the session key they
// carry and the counters that decide when a failing connection is handed to the player.
// Created on first use; its tick runs every 0.5 s on the main thread.
class NetworkHandler {
  public:
    static constexpr float TICK_INTERVAL = 0.5f;
    static constexpr char ENDPOINT_PATH[] = "api/interface.php";

    static int m_ProcessingMaxCount;
    static int m_FailMaxCount;
    static int m_ReconnectMaxCount;
    // 1 while the connection is given up: the queue sends nothing.
    static int m_ReconnectStatus;

    static NetworkHandler* getInstance();
    // Drops the queue and its tick (tests, shutdown); the next getInstance() starts over
    // with the current server setting. Call before the director is reset.
    static void destroyInstance();
    static NetworkHandler* peekInstance();

    NetworkHandler(const NetworkHandler&) = delete;
    NetworkHandler& operator=(const NetworkHandler&) = delete;

    void initNetwork();
    void sendRequest(NetworkRequest* request);
    bool hasQueue() const { return !_queue.empty(); }
    // The player's "retry" after a lost connection.
    void reconnect();
    // The player's "restart": every queued request is dropped unanswered.
    void reset();
    void onLoginCompleted(bool success, rapidjson::Document& answer);
    void onCheckQueue(float dt);

    const std::string& getEndpointUrl() const { return _endpointUrl; }
    const std::string& getSessionKey() const { return _sessionKey; }
    void setSessionKey(const std::string& key) { _sessionKey = key; }
    SessionState getSessionState() const { return _sessionState; }
    void setSessionState(SessionState state) { _sessionState = state; }
    int getFailCount() const { return _failCount; }
    void addFailCount() { ++_failCount; }
    int getReconnectCount() const { return _reconnectCount; }
    // An accepted answer ends a run of failures.
    void clearFailures();
    int getProgressWatchdog() const { return _progressWatchdog; }
    const std::vector<engine::RefPtr<NetworkRequest>>& getQueue() const { return _queue; }

  private:
    explicit NetworkHandler(std::string endpointUrl);
    ~NetworkHandler();

    void keepTicking();
    void checkWatchdog();
    void sendNext();
    void dropQueue();

    std::string _endpointUrl;
    std::vector<engine::RefPtr<NetworkRequest>> _queue;
    std::string _sessionKey;
    SessionState _sessionState = SESSION_READY;
    int _failCount = 0;
    int _reconnectCount = 0;
    int _progressWatchdog = 0;
    engine::Scheduler* _scheduler = nullptr;
};
