#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Where a request stands; the queue acts on it (NetworkHandler::onCheckQueue).
enum RequestState {
    REQUEST_WAITING = 0,  // built, or to be sent again after a new session
    REQUEST_SENDING = 1,  // in flight
    REQUEST_DONE = 2,     // answered (or refused by HTTP); the queue frees it
    REQUEST_RETRY = 3,    // failed; sent again on its turn
    REQUEST_DROPPED = 4,  // given up for good; the queue is discarded when it meets it
};

// One server command: its parameter object, the post that carries it and what its answer
// means. Main thread only.
class NetworkRequest : public engine::Ref {
  public:
    using Callback = std::function<void(bool success, rapidjson::Document& answer)>;

    static constexpr int DEFAULT_TIMEOUT = 60;
    // The largest answer body read; the biggest real one (a full profile) is a few kilobytes.
    static constexpr std::size_t MAX_ANSWER_BYTES = 4 * 1024 * 1024;

    // A request in state 0 whose parameters already hold "cmd": command.
    static engine::RefPtr<NetworkRequest> create(const std::string& command, Callback callback);

    // Appends name: value; values are always text.
    void addParams(const std::string& name, const std::string& value);
    // Completes the parameter object with the five standard members and posts it.
    void send();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void onFailure(bool retry);

    // Detaches the request from its transfer: an answer still under way is ignored and the
    // callback is never called.
    void abandon();

    const std::string& getCommand() const { return _command; }
    // Names this request, not its content: every send of it carries the same id, so the
    // server applies it once however often it travels, and two alike requests are two.
    const std::string& getRequestId() const { return _requestId; }
    RequestState getState() const { return _state; }
    void setState(RequestState state) { _state = state; }
    const rapidjson::Document& getParams() const { return _params; }
    // The parameter object as it goes on the wire (before the cipher).
    std::string getParamsJson() const;
    // "login" and "mobile/connect": they open the session, travel outside the queue and are
    // retried at once.
    bool opensSession() const;

    // Connect and read time-outs of every send, in seconds.
    static void setTimeout(int seconds) { s_timeoutSeconds = seconds; }
    static int getTimeout() { return s_timeoutSeconds; }

    // The form body for a parameter text: "params=" and the URL-encoded cipher text.
    static std::string makeBody(const std::string& json);
    // Reads a deciphered answer: a JSON object no deeper than answers go, with an integer
    // "packet_status". False for anything else, which counts as a transport failure.
    static bool parseAnswer(const std::string& text, rapidjson::Document& answer);
    // "4" for the "amazon" store, "6" for "onestore", else "3".
    static std::string deviceTypeFor(const std::string& store);

    NetworkRequest() = default;
    bool init(std::string command, Callback callback);

  private:
    void finish(rapidjson::Document& answer);

    std::string _command;
    std::string _requestId;
    rapidjson::Document _params;
    Callback _callback;
    RequestState _state = REQUEST_WAITING;
    // Numbers the transfers; only the answer to the latest one counts.
    std::uint64_t _attempt = 0;

    static int s_timeoutSeconds;
};
