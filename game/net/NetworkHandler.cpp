/*
 * Queues server requests and sends them from a repeating scheduler tick. sendRequest() only
 * appends; onCheckQueue() first brings the session to SESSION_READY, by login or through
 * GameManager, and from then on lets sendNext() clear finished requests and start waiting ones.
 * getInstance() creates the shared handler and makes sure the tick is scheduled, so requests
 * depend on it having been called with the current scheduler. m_ReconnectStatus is shared static
 * state that pauses the whole tick while it is 1.
 */
#include "net/NetworkHandler.h"

#include <algorithm>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/ServerCommand.h"

int NetworkHandler::m_ProcessingMaxCount = 1;
int NetworkHandler::m_FailMaxCount = 3;
int NetworkHandler::m_ReconnectMaxCount = 3;
int NetworkHandler::m_ReconnectStatus = 0;

namespace {

NetworkHandler* s_instance = nullptr;
constexpr char TICK_KEY[] = "network_queue";
// Queue ticks between two looks at the progress indicator after a reconnect.
constexpr int WATCHDOG_TICKS = 10;

}  // namespace

NetworkHandler* NetworkHandler::getInstance() {
    // The endpoint address is put together once, here; a later change of m_ServerUrl takes effect
    // only after destroyInstance() and a new call.
    if (!s_instance) {
        s_instance = new NetworkHandler(GameConfig::m_ServerUrl + ENDPOINT_PATH);
    }
    s_instance->keepTicking();
    return s_instance;
}

// Neither creates the handler nor schedules its tick, so the result may be null.
NetworkHandler* NetworkHandler::peekInstance() {
    return s_instance;
}

void NetworkHandler::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

NetworkHandler::NetworkHandler(std::string endpointUrl) : _endpointUrl(std::move(endpointUrl)) {}

void NetworkHandler::keepTicking() {
    // A director made anew (tests) comes with a scheduler that has never heard of the tick.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler == _scheduler && scheduler->isScheduled(TICK_KEY, this)) {
        return;
    }
    _scheduler = scheduler;
    _scheduler->schedule([this](float dt) { onCheckQueue(dt); }, this, TICK_INTERVAL, false,
                         TICK_KEY);
}

NetworkHandler::~NetworkHandler() {
    // The tick lives in the director's scheduler; a reset director already took it.
    engine::Director* d = engine::Director::peekInstance();
    // peekInstance() avoids creating a director during teardown. The comparison ensures _scheduler
    // is used only while it is still the director's own, not a pointer to one that has been
    // replaced.
    if (d && d->getScheduler() == _scheduler) {
        _scheduler->unschedule(TICK_KEY, this);
    }
    dropQueue();
    m_ReconnectStatus = 0;
}

// Session key and state are left alone, so a session that is ready stays ready for the next
// requests.
void NetworkHandler::initNetwork() {
    _failCount = 0;
    _reconnectCount = 0;
    m_ReconnectStatus = 0;
    dropQueue();
}

void NetworkHandler::sendRequest(NetworkRequest* request) {
    if (request) {
        _queue.emplace_back(request);
    }
}

// Keeps the queue, unlike reset(), so waiting requests go on with the next tick. Setting the
// watchdog to 1 arms it.
void NetworkHandler::reconnect() {
    _failCount = 0;
    ++_reconnectCount;
    m_ReconnectStatus = 0;
    _progressWatchdog = 1;
}

void NetworkHandler::reset() {
    _failCount = 0;
    _reconnectCount = 0;
    m_ReconnectStatus = 0;
    dropQueue();
}

void NetworkHandler::clearFailures() {
    _failCount = 0;
    _reconnectCount = 0;
}

void NetworkHandler::dropQueue() {
    // A dropped request is never answered, even when its transfer is still under way.
    std::vector<engine::RefPtr<NetworkRequest>> dropped;
    // The queue is emptied before the first abandon(), so a request added during the loop lands in
    // the fresh queue and does not disturb the iteration.
    dropped.swap(_queue);
    for (auto& request : dropped) {
        request->abandon();
    }
}

void NetworkHandler::onLoginCompleted(bool, rapidjson::Document& answer) {
    _sessionKey = JsonUtil::getStr(answer, "sessionkey", "");
    _sessionState = SESSION_READY;
}

void NetworkHandler::onCheckQueue(float) {
    // While the status is 1 nothing is sent and the watchdog does not count either; reconnect(),
    // reset() or initNetwork() ends the pause.
    if (m_ReconnectStatus == 1) {
        return;
    }
    checkWatchdog();
    if (_queue.empty()) {
        return;
    }
    // One session step is taken per tick. Without stored credentials the first tick only switches
    // to SESSION_NEEDS_CONNECT, and the next one calls connect().
    switch (_sessionState) {
        case SESSION_NEEDS_LOGIN: {
            UserInfo* user = UserInfo::getInstance();
            if (!user->getUserId().empty() && !user->getUserKey().empty()) {
                // Set before the login is sent, so later ticks fall to the default branch and wait
                // instead of logging in again.
                _sessionState = SESSION_SIGNING_IN;
                ServerCommand::login([this](bool success, rapidjson::Document& answer) {
                    onLoginCompleted(success, answer);
                })->send();
            } else {
                _sessionState = SESSION_NEEDS_CONNECT;
            }
            break;
        }
        case SESSION_NEEDS_CONNECT:
            _sessionState = SESSION_SIGNING_IN;
            GameManager::getInstance()->connect();
            break;
        case SESSION_READY:
            sendNext();
            break;
        default:
            break;
    }
}

void NetworkHandler::checkWatchdog() {
    if (_progressWatchdog <= 0) {
        return;
    }
    // Counting starts at 1, so the tenth tick sees 10 and takes a look. An empty queue hides the
    // progress indicator and turns the watchdog off with 0; otherwise the count starts over at 1.
    const int before = _progressWatchdog++;
    if (before >= WATCHDOG_TICKS) {
        _progressWatchdog = 1;
        if (_queue.empty()) {
            GameManager::getInstance()->hideProgress();
            _progressWatchdog = 0;
        }
    }
}

void NetworkHandler::sendNext() {
    int sending = 0;
    // One pass both counts the transfers under way and removes finished requests. The counter is
    // captured by reference because the algorithm may copy the predicate.
    std::erase_if(_queue, [&sending](const engine::RefPtr<NetworkRequest>& r) {
        if (r->getState() == REQUEST_SENDING) {
            ++sending;
        }
        return r->getState() == REQUEST_DONE;
    });
    // Stops when the limit is reached or nothing but running transfers is left. With a limit of 1
    // and one transfer running, three queued requests all wait.
    if (sending >= m_ProcessingMaxCount || _queue.size() <= static_cast<std::size_t>(sending)) {
        return;
    }
    // A copy: nothing answers synchronously, but the walk must not depend on it.
    const std::vector<engine::RefPtr<NetworkRequest>> walk = _queue;
    for (const auto& request : walk) {
        if (sending >= m_ProcessingMaxCount) {
            break;
        }
        const RequestState state = request->getState();
        if (state == REQUEST_WAITING || state == REQUEST_RETRY) {
            request->send();
            // Counted by hand, as the tally above was taken before this send; with a limit of 1
            // the walk ends after one request.
            ++sending;
        } else if (state == REQUEST_DROPPED) {
            // One dropped request takes the whole queue with it, including requests sent earlier
            // in this walk. The copy keeps them alive until the loop is left.
            dropQueue();
            break;
        }
    }
}
