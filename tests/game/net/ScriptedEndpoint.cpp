/*
 * Runs an HTTP server on its own thread and answers posts to the game's path with scripted
 * replies. A post is deciphered, then recorded and matched to a reply under one lock, and answered
 * after any delay. Test code queues replies and reads copies of the records under the same mutex,
 * so both may happen while the server is running.
 */
#include "game/net/ScriptedEndpoint.h"

#include <chrono>

#include "game/net/TestHost.h"
#include "protocol/WireEnvelope.h"

namespace nettest {

ScriptedEndpoint::ScriptedEndpoint() {
    _server.set_tcp_nodelay(true);
    _server.Post("/api/interface.php",
                 [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // Waits until the server is running, so a test can post as soon as the constructor returns.
    while (!_server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ScriptedEndpoint::~ScriptedEndpoint() {
    _server.stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string ScriptedEndpoint::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

void ScriptedEndpoint::push(Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _general.push_back(std::move(reply));
}

void ScriptedEndpoint::pushFor(const std::string& command, Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _byCommand[command].push_back(std::move(reply));
}

void ScriptedEndpoint::setFallback(Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _fallback = std::move(reply);
}

std::vector<ScriptedEndpoint::Received> ScriptedEndpoint::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

std::vector<std::string> ScriptedEndpoint::commands() const {
    std::vector<std::string> out;
    for (const Received& r : received()) {
        out.push_back(r.command());
    }
    return out;
}

std::size_t ScriptedEndpoint::count() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received.size();
}

// The caller must hold _mutex. Locking it here would deadlock, since std::mutex is not recursive.
ScriptedEndpoint::Reply ScriptedEndpoint::next(const std::string& command) {
    auto it = _byCommand.find(command);
    if (it != _byCommand.end() && !it->second.empty()) {
        Reply r = std::move(it->second.front());
        it->second.pop_front();
        return r;
    }
    if (!_general.empty()) {
        Reply r = std::move(_general.front());
        _general.pop_front();
        return r;
    }
    return _fallback;
}

void ScriptedEndpoint::answer(const httplib::Request& req, httplib::Response& res) {
    const int open = ++_open;
    int seen = _maxConcurrent.load();
    // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends once
    // another thread has stored a value at least as high.
    while (open > seen && !_maxConcurrent.compare_exchange_weak(seen, open)) {
    }
    Received got;
    got.body = req.body;
    got.json = protocol::WireEnvelope::openRequestBody(kCipherKey, req.body).value_or("");
    got.params = protocol::WireParams::parse(got.json).value_or(protocol::WireParams{});
    Reply reply;
    {
        // Recording and choosing under one lock keeps the order of records in step with the order
        // of replies.
        std::lock_guard<std::mutex> lock(_mutex);
        _received.push_back(got);
        reply = next(got.command());
    }
    // Sleeps outside the lock so that other posts can be handled and overlap with this one.
    if (reply.delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    }
    --_open;
    res.status = reply.httpStatus;
    if (reply.drop) {
        // Promises 64 bytes, but the provider returns false at once, so the body never arrives.
        res.set_content_provider(
            64, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    const std::string body =
        reply.raw ? reply.json : protocol::WireEnvelope::answerBody(kCipherKey, reply.json);
    res.set_content(body, "text/plain");
}

}  // namespace nettest
