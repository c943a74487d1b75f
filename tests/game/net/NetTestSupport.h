#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge/HostValue.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "protocol/WireParams.h"

class RegistryHostChannel;

namespace nettest {

inline constexpr char kCipherKey[] = "QLMVRBNZ";
inline constexpr char kAppVersion[] = "1.4.2";

// The host the game talks to in these tests: the protocol's own cipher, a fixed device, and
// a record of the analytics and crash-report calls.
class TestHost {
  public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    std::string store;
    std::string deviceId = "device-net-1";
    bool signedIn = false;
    std::string playerId;
    // "name:arg,arg" per call, in order.
    std::vector<std::string> calls;
    // Texts enciphered: one per request sent.
    int encodes = 0;

  private:
    void add(const char* name, const char* signature,
             std::function<HostValue(const std::vector<HostValue>&)> fn);
    std::shared_ptr<RegistryHostChannel> _channel;
};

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

// Writes a self-signed certificate for 127.0.0.1 and its key as PEM files.
void writeLoopbackCertificate(const std::filesystem::path& certFile,
                              const std::filesystem::path& keyFile);

// A loopback port that takes connections and never says a word.
class SilentEndpoint {
  public:
    SilentEndpoint();
    ~SilentEndpoint();
    SilentEndpoint(const SilentEndpoint&) = delete;
    SilentEndpoint& operator=(const SilentEndpoint&) = delete;
    std::string baseUrl() const;

  private:
    int _socket = -1;
    int _port = 0;
};

// Every test starts from a fresh director with a running scene (the login scene type),
// private resource and writable folders, the test host, the protocol cipher key, and no
// request layer; the request layer and the profile are dropped afterwards.
class NetTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Points the request layer at a server; the queue is made anew.
    void useServer(const std::string& baseUrl);
    // Runs frames of 0.1 s until `done` holds or the wall-clock time is up.
    bool runUntil(const std::function<bool()>& done, double seconds = 20.0);
    void frames(int n);
    // Writes a resource file under the resource folder.
    void writeResource(const std::string& path, const std::string& text);
    // Records the system popups opened (by kind) and pause popups; each is a plain node.
    void recordPopups();

    std::filesystem::path dir;
    std::unique_ptr<TestHost> host;
    engine::RefPtr<engine::Scene> scene;
    std::vector<int> systemPopups;
};

}  // namespace nettest
