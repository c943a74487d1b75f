/*
 * Builds one server command, posts it encrypted and turns what comes back into a request state the
 * queue acts on. Parameters gather in a JSON object; sending adds the session and version members
 * and starts a numbered transfer. The answer is checked from HTTP status down to decrypted JSON,
 * and ends in the callback, a refusal, a wait for a new login or the failure path. Session key,
 * failure counts and the stop flag live in NetworkHandler, so one request's outcome affects the
 * others.
 */
#include "net/NetworkRequest.h"

#include <cstdio>
#include <random>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "bridge/EncryptUtil.h"
#include "bridge/HostBridge.h"
#include "engine/event/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/SessionPopups.h"
#include "text/StringUtil.h"

int NetworkRequest::s_timeoutSeconds = NetworkRequest::DEFAULT_TIMEOUT;

namespace {

constexpr int STATUS_SESSION_EXPIRED = 100;
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_SERVER_ERROR = 500;

void raise(const char* eventName) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

// 128 random bits: unique across installs and restarts without any state kept.
std::string newRequestId() {
    static std::mt19937_64 rng{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    // Two 64-bit numbers at 16 hex digits each make 32 characters, plus the terminating zero;
    // leading zeros are kept, so the length is fixed.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(rng()));
    return text;
}

}  // namespace

engine::RefPtr<NetworkRequest> NetworkRequest::create(const std::string& command,
                                                      Callback callback) {
    return engine::createWith(&NetworkRequest::init, command, std::move(callback));
}

bool NetworkRequest::init(std::string command, Callback callback) {
    _command = std::move(command);
    _callback = std::move(callback);
    _requestId = newRequestId();
    _params.SetObject();
    addParams("cmd", _command);
    _state = REQUEST_WAITING;
    return true;
}

// Name and value are copied into the document's allocator, so callers may pass temporaries.
// AddMember does not look for an existing name: adding one twice keeps both.
void NetworkRequest::addParams(const std::string& name, const std::string& value) {
    auto& a = _params.GetAllocator();
    _params.AddMember(
        rapidjson::Value(name.data(), static_cast<rapidjson::SizeType>(name.size()), a),
        rapidjson::Value(value.data(), static_cast<rapidjson::SizeType>(value.size()), a), a);
}

std::string NetworkRequest::getParamsJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    _params.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool NetworkRequest::opensSession() const {
    return _command == "login" || _command == "mobile/connect";
}

std::string NetworkRequest::deviceTypeFor(const std::string& store) {
    if (store == "amazon") {
        return "4";
    }
    if (store == "onestore") {
        return "6";
    }
    return "3";
}

// URL encoding comes last, over the cipher text, because characters such as '&', '+' and '=' would
// change the meaning of the form body.
std::string NetworkRequest::makeBody(const std::string& json) {
    return "params=" + StringUtil::url_encode(EncryptUtil::encrypt(json));
}

void NetworkRequest::send() {
    NetworkHandler* handler = NetworkHandler::getInstance();
    _state = REQUEST_SENDING;
    // Appended on every send: a resend carries them again, the later copy current.
    addParams("sessionkey", handler->getSessionKey());
    addParams("version", GameConfig::m_Version);
    addParams("ver", "5");
    addParams("api_version", "5");
    addParams("devicetype", deviceTypeFor(getStore()));
    // Not one of the protocol's own members; a server that does not know it ignores it.
    addParams("requestid", _requestId);

    engine::RefPtr<engine::HttpRequest> http = engine::HttpRequest::create();
    http->setRequestType(engine::HttpRequest::Type::POST);
    http->setUrl(handler->getEndpointUrl());
    http->setRequestData(makeBody(getParamsJson()));
    // The first send is number 1 and a resend number 2; if the answer to 1 then arrives late, it
    // no longer matches _attempt and is ignored.
    const std::uint64_t attempt = ++_attempt;
    // The transfer keeps the request alive until its answer is handled.
    engine::RefPtr<NetworkRequest> self(this);
    http->setResponseCallback(
        [self, attempt](engine::HttpClient* client, engine::HttpResponse* response) {
            if (attempt == self->_attempt) {
                self->onHttpRequestCompleted(client, response);
            }
        });

    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(s_timeoutSeconds);
    client->setTimeoutForRead(s_timeoutSeconds);
    const std::string& caFile = GameConfig::m_CaFile;
    if (!caFile.empty()) {
        client->setSslCaFile(caFile);
    }
    client->send(http);
}

// Raising the counter makes the number held by a transfer under way stale, so its answer fails the
// comparison in send. The state is left as it was.
void NetworkRequest::abandon() {
    ++_attempt;
    _callback = nullptr;
}

void NetworkRequest::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    NetworkHandler* handler = NetworkHandler::getInstance();
    // Without a response object the connection is given up at once, with no failure counted. The
    // request keeps its callback and parameters, so it can still be sent later.
    if (!response) {
        NetworkHandler::m_ReconnectStatus = 1;
        _state = REQUEST_RETRY;
        raise(EVENT_LOST_CONNECT);
        return;
    }
    // A status of 0 means no answer arrived at all (time-out, refused connection): that is a
    // transfer failure below, not a refusal by the server.
    const long code = response->getResponseCode();
    // The server did answer, so the run of failures ends, but the request is over and its callback
    // is released uncalled. Other success codes, such as 204, land here too.
    if (code != 0 && code != 200) {
        handler->clearFailures();
        _state = REQUEST_DONE;
        _callback = nullptr;
        GameManager* gm = GameManager::getInstance();
        gm->hideProgress();
        gm->showSystemPopup(SessionPopups::POPUP_LOST_INTERNET, false);
        return;
    }
    if (!response->isSucceed()) {
        onFailure(true);
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    if (body.empty() || body.size() > MAX_ANSWER_BYTES) {
        onFailure(true);
        return;
    }
    const std::string text = EncryptUtil::decrypt(std::string(body.begin(), body.end()));
    rapidjson::Document answer;
    if (!parseAnswer(text, answer)) {
        onFailure(true);
        return;
    }
    switch (answer["packet_status"].GetInt()) {
        // No failure is counted. The request keeps its callback and waits for the login; its next
        // send appends the session key held by then.
        case STATUS_SESSION_EXPIRED:
            handler->setSessionKey("");
            handler->setSessionState(SESSION_NEEDS_LOGIN);
            _state = REQUEST_WAITING;
            return;
        case STATUS_BAD_REQUEST:
        case STATUS_SERVER_ERROR:
            onFailure(true);
            return;
        // Any other status reaches the callback with success set to true, so a callback that must
        // tell them apart reads packet_status itself.
        default:
            handler->clearFailures();
            _state = REQUEST_DONE;
            finish(answer);
            return;
    }
}

bool NetworkRequest::parseAnswer(const std::string& text, rapidjson::Document& answer) {
    // Iterative parsing: a hostile answer nested a million deep cannot exhaust the stack.
    answer.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // The object test must precede FindMember, which works on objects only. The integer test below
    // rejects "100" and 100.0, so the caller can use GetInt directly.
    if (answer.HasParseError() || !answer.IsObject() || !JsonUtil::depthWithin(answer)) {
        return false;
    }
    auto status = answer.FindMember("packet_status");
    return status != answer.MemberEnd() && status->value.IsInt();
}

void NetworkRequest::finish(rapidjson::Document& answer) {
    // Taken out of the member before the call, so it runs at most once and stays alive even if it
    // calls abandon on this request.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (!callback) {
        return;
    }
    try {
        callback(true, answer);
    } catch (...) {
        // A failing handler must not take the queue down with it.
    }
}

void NetworkRequest::onFailure(bool retry) {
    NetworkHandler* handler = NetworkHandler::getInstance();
    if (handler->getSessionKey().empty() && !opensSession()) {
        handler->setSessionState(SESSION_NEEDS_LOGIN);
    }
    // Counted before the comparison: with a limit of 3, failures 1 and 2 are retried and the third
    // gives up. The count is the handler's, so failures of different requests add up.
    handler->addFailCount();
    if (retry && handler->getFailCount() < NetworkHandler::m_FailMaxCount) {
        _state = REQUEST_RETRY;
        // These requests travel outside the queue, so they are resent here; send puts the state
        // back to REQUEST_SENDING.
        if (opensSession()) {
            send();
        }
        return;
    }
    GameManager::getInstance()->hideProgress();
    NetworkHandler::m_ReconnectStatus = 1;
    // With a maximum of 2, counts 0 to 2 leave the request ready for a retry and 3 drops it. A
    // session-opening request is dropped whatever the count.
    if (handler->getReconnectCount() > NetworkHandler::m_ReconnectMaxCount || opensSession()) {
        _state = REQUEST_DROPPED;
        raise(EVENT_LOST_CONNECT_RETRY);
    } else {
        _state = REQUEST_RETRY;
        raise(EVENT_LOST_CONNECT);
    }
}
