/*
 * Runs a cpp-httplib server on a background thread so that a test can talk to it over a real
 * loopback socket. Handlers run on the server's threads while the test reads from its own, so the
 * recorded requests and the release flag are shared under _mutex. Routes come first, then start(),
 * and only after that do port() and url() give a usable port.
 */
#include "engine/network/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TestHttpServer::TestHttpServer() : _server(std::make_unique<httplib::Server>()) {}

TestHttpServer::TestHttpServer(const std::string& certFile, const std::string& keyFile)
    : _server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())),
      _tls(true) {}

TestHttpServer::~TestHttpServer() {
    // Stalled handlers are let go first; otherwise join() would wait until their time limits ran
    // out.
    releaseStalls();
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

void TestHttpServer::start() {
    // Without it small answers wait for delayed acknowledgements (about 40 ms each).
    _server->set_tcp_nodelay(true);
    // Binding happens on the caller's thread, so _port is set before start() returns and before
    // the listening thread exists.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the accept loop runs, so that a stop() soon after start() reaches a running
    // server. The deadline keeps a failed start from hanging the test.
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string TestHttpServer::url(const std::string& path) const {
    return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

void TestHttpServer::record(const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(_mutex);
    _seen.push_back({req.method, req.path, req.body, req.headers});
}

void TestHttpServer::stall(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate covers spurious wakeups and a release that came before the wait. _release is
    // never set back, so later stalls return at once.
    _released.wait_for(lock, limit, [this] { return _release; });
}

void TestHttpServer::releaseStalls() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _release = true;
    }
    _released.notify_all();
}

std::vector<TestHttpServer::Seen> TestHttpServer::seen() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Returns a copy, so the caller can read it without the lock while handlers go on recording.
    return _seen;
}

std::size_t TestHttpServer::seenCount(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::size_t n = 0;
    for (const auto& s : _seen) {
        n += s.path == path ? 1 : 0;
    }
    return n;
}

// Lets the kernel pick a free port, notes its number and closes the socket again without
// listening. Returns 0 if the bind or the lookup fails.
int closedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}
