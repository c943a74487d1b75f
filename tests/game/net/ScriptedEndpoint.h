#pragma once

#include <httplib.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/WireParams.h"

namespace nettest {

// A game endpoint on loopback whose answers the test scripts, one per post, and which
// records every post it gets.
class ScriptedEndpoint {
  public:
    struct Reply {
        int httpStatus = 200;
        // Enciphered before it goes out, unless raw.
        std::string json = R"({"packet_status":0})";
        bool raw = false;
        int delayMs = 0;
        // Headers go out, then the connection closes without the body.
        bool drop = false;
    };
    struct Received {
        std::string body;
        std::string json;
        protocol::WireParams params;
        std::string command() const { return params.get("cmd"); }
    };

    ScriptedEndpoint();
    ~ScriptedEndpoint();
    ScriptedEndpoint(const ScriptedEndpoint&) = delete;
    ScriptedEndpoint& operator=(const ScriptedEndpoint&) = delete;

    std::string baseUrl() const;
    // Answers in order: those queued for the post's command first, then the general ones,
    // then the fallback.
    void push(Reply reply);
    void pushFor(const std::string& command, Reply reply);
    void setFallback(Reply reply);

    std::vector<Received> received() const;
    std::vector<std::string> commands() const;
    std::size_t count() const;
    // The most posts ever open at the same moment.
    int maxConcurrent() const { return _maxConcurrent.load(); }

  private:
    void answer(const httplib::Request& req, httplib::Response& res);
    Reply next(const std::string& command);

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::deque<Reply> _general;
    std::map<std::string, std::deque<Reply>> _byCommand;
    Reply _fallback;
    std::vector<Received> _received;
    std::atomic<int> _open{0};
    std::atomic<int> _maxConcurrent{0};
};

}  // namespace nettest
