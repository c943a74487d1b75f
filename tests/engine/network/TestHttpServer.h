#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A cpp-httplib server on 127.0.0.1 with a free port, run on its own thread for one test.
// With a certificate and key it speaks TLS.
class TestHttpServer {
  public:
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;
    };

    TestHttpServer();
    TestHttpServer(const std::string& certFile, const std::string& keyFile);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    httplib::Server& routes() { return *_server; }
    // Binds and serves; call after the routes are set.
    void start();
    int port() const { return _port; }
    std::string url(const std::string& path) const;

    // Handlers call these: keep a copy of the request; hold the answer back until
    // releaseStalls() or the limit.
    void record(const httplib::Request& req);
    void stall(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void releaseStalls();
    std::vector<Seen> seen();
    std::size_t seenCount(const std::string& path);

  private:
    std::unique_ptr<httplib::Server> _server;
    bool _tls = false;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    std::vector<Seen> _seen;
};

// A port on 127.0.0.1 where nothing listens.
int closedLoopbackPort();
