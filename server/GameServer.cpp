#include "server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "protocol/WireEnvelope.h"
#include "protocol/WireParams.h"
#include "server/CommandDispatcher.h"
#include "server/ContentServer.h"
#include "server/FaultInjector.h"
#include "server/SessionStore.h"

namespace server {

namespace {

// One limit for every request body, whatever its content type says: the endpoint reads the
// body itself, so the library's smaller limit for forms never applies.
constexpr std::size_t kMaxRequestBytes = 64 * 1024;
constexpr std::size_t kRequestsPerConnection = 1000;

std::string statusAnswer(int status) {
    return "{\"packet_status\":" + std::to_string(status) + "}";
}

}  // namespace

struct GameServer::Impl {
    ServerConfig config;
    std::mutex lifecycle;
    std::unique_ptr<CommandDispatcher> dispatcher;
    std::unique_ptr<FaultInjector> faults;
    std::atomic<std::size_t> faultsInjected{0};
    std::unique_ptr<ContentServer> content;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::atomic<int> port{0};
    std::atomic<bool> running{false};
    std::atomic<bool> listening{false};  // until the listening loop has returned

    // The database opens on a thread of its own; game commands wait until it has.
    enum class Readiness { Stopped, Opening, Ready, Failed };
    std::thread opener;
    mutable std::mutex readyMutex;
    mutable std::condition_variable readyChanged;
    Readiness readiness = Readiness::Stopped;
    std::string openError;

    bool awaitReady(std::string* error = nullptr) const {
        std::unique_lock<std::mutex> lock(readyMutex);
        readyChanged.wait(lock, [this] { return readiness != Readiness::Opening; });
        if (error != nullptr) {
            *error = readiness == Readiness::Stopped ? "not started" : openError;
        }
        return readiness == Readiness::Ready;
    }

    void openServices(const std::string& contentBase, const Opened& opened) {
        std::unique_ptr<CommandDispatcher> opening;
        std::string error;
        try {
            opening = std::make_unique<CommandDispatcher>(config);
            opening->setContentBaseUrl(contentBase);
        } catch (const std::exception& e) {
            error = e.what();
        }
        {
            std::lock_guard<std::mutex> lock(readyMutex);
            dispatcher = std::move(opening);
            readiness = dispatcher ? Readiness::Ready : Readiness::Failed;
            openError = error;
        }
        readyChanged.notify_all();
        if (opened) {
            opened(error);
        }
    }

    bool secure() const { return !config.tlsCertFile.empty() && !config.tlsKeyFile.empty(); }

    std::string baseUrl() const {
        std::string host = config.bindAddress;
        if (host.empty() || host == "0.0.0.0") {
            host = "127.0.0.1";
        } else if (host == "::") {
            host = "[::1]";
        } else if (host.find(':') != std::string::npos) {
            host = "[" + host + "]";
        }
        return std::string(secure() ? "https" : "http") + "://" + host + ":" +
               std::to_string(port.load()) + "/";
    }

    void readAndAnswer(const httplib::ContentReader& reader, httplib::Response& res) {
        std::string body;
        bool tooBig = false;
        const bool read = reader([&](const char* data, std::size_t length) {
            if (body.size() + length > kMaxRequestBytes) {
                tooBig = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (tooBig || !read) {
            // The library refuses a declared length beyond the limit before reading (413).
            res.status = tooBig || res.status == 413 ? 413 : 400;
            res.set_content("bad request\n", "text/plain; charset=utf-8");
            return;
        }
        answerGame(body, res);
    }

    void answerGame(const std::string& body, httplib::Response& res) {
        if (!awaitReady()) {
            res.status = 503;
            res.set_content("unavailable\n", "text/plain; charset=utf-8");
            return;
        }
        const std::string& key = config.cipherKey;
        std::optional<std::string> json = protocol::WireEnvelope::openRequestBody(key, body);
        std::optional<protocol::WireParams> params;
        if (json) {
            params = protocol::WireParams::parse(*json);
        }
        if (!params) {
            res.status = 400;
            res.set_content("bad request\n", "text/plain; charset=utf-8");
            return;
        }
        const std::string command = params->get("cmd");
        FaultKind fault = faults->pick(command);
        const bool opensSession = command == "mobile/connect" || command == "login";
        if (fault == FaultKind::Expired && opensSession) {
            fault = FaultKind::None;  // there is no session to expire yet
        }
        if (fault != FaultKind::None) {
            ++faultsInjected;
        }
        std::string answer;
        switch (fault) {
            case FaultKind::Status500:
                answer = statusAnswer(500);
                break;
            case FaultKind::HttpError:
                res.status = 503;
                res.set_content("unavailable\n", "text/plain; charset=utf-8");
                return;
            case FaultKind::Expired:
                dispatcher->endSession(params->get("sessionkey"));
                answer = statusAnswer(100);
                break;
            default:
                answer = dispatcher->execute(*params);
                break;
        }
        if (fault == FaultKind::Delay) {
            std::this_thread::sleep_for(std::chrono::milliseconds(faults->delayMs()));
        }
        if (fault == FaultKind::Drop) {
            // Headers go out, then the connection closes before the body.
            res.set_content_provider(
                64, "text/plain",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (fault == FaultKind::Garbage) {
            res.set_content("%%" + SessionStore::randomHex(24) + "%%", "text/plain");
            return;
        }
        res.set_content(protocol::WireEnvelope::answerBody(key, answer),
                        "text/plain; charset=utf-8");
    }
};

GameServer::GameServer(ServerConfig config) : _impl(std::make_unique<Impl>()) {
    _impl->config = std::move(config);
}

GameServer::~GameServer() {
    stop();
}

bool GameServer::startInBackground(std::string* error, Opened opened) {
    std::lock_guard<std::mutex> lock(_impl->lifecycle);
    Impl& m = *_impl;
    if (m.running) {
        return true;
    }
    const auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = why;
        }
        m.http.reset();
        return false;
    };
    m.faults = std::make_unique<FaultInjector>(m.config.faults);
    if (m.secure()) {
        auto tls = std::make_unique<httplib::SSLServer>(m.config.tlsCertFile.c_str(),
                                                        m.config.tlsKeyFile.c_str());
        if (!tls->is_valid()) {
            return fail("cannot use the TLS certificate or key");
        }
        m.http = std::move(tls);
    } else {
        m.http = std::make_unique<httplib::Server>();
    }
    httplib::Server& http = *m.http;
    // The library's default shares the port with any other socket of this user
    // (SO_REUSEPORT); a second server on the same port must fail instead of splitting traffic.
    // The library listens with a backlog of 5, which a burst of players connecting at once
    // overflows: the connections dropped then fail their first request. The socket it ends up
    // listening on is the last one this hook is given, and listening again raises the backlog.
    auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
    http.set_socket_options([listener](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = sock;
    });
    // Answers go out as header and body writes; without this, Nagle's algorithm holds the
    // body back for the client's delayed ACK (about 40 ms per command).
    http.set_tcp_nodelay(true);
    // A connection keeps its serving thread while it lasts. The library's default of closing
    // one every 5 requests makes a busy client connect anew all the time; enough threads for
    // every client of a busy server keep the longer connections from making others wait.
    http.set_keep_alive_max_count(kRequestsPerConnection);
    const auto threads = static_cast<std::size_t>(std::max(1, m.config.servingThreads));
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_payload_max_length(kMaxRequestBytes);
    http.set_read_timeout(60, 0);
    http.set_write_timeout(60, 0);
    http.Post("/" + std::string(protocol::WireEnvelope::kEndpointPath),
              [&m](const httplib::Request&, httplib::Response& res,
                   const httplib::ContentReader& reader) { m.readAndAnswer(reader, res); });

    int port = 0;
    if (m.config.port == 0) {
        port = http.bind_to_any_port(m.config.bindAddress);
    } else if (http.bind_to_port(m.config.bindAddress, m.config.port)) {
        port = m.config.port;
    }
    if (port <= 0) {
        return fail("cannot listen on " + m.config.bindAddress + ":" +
                    std::to_string(m.config.port));
    }
    ::listen(*listener, SOMAXCONN);
    m.port = port;
    const std::string contentBase =
        m.config.publicBaseUrl.empty() ? m.baseUrl() : m.config.publicBaseUrl;
    m.content = std::make_unique<ContentServer>(m.config.contentDir, contentBase);
    m.content->install(http);
    {
        std::lock_guard<std::mutex> ready(m.readyMutex);
        m.readiness = Impl::Readiness::Opening;
    }
    m.opener = std::thread(
        [&m, contentBase, opened = std::move(opened)] { m.openServices(contentBase, opened); });
    m.running = true;
    m.listening = true;
    m.thread = std::thread([&m, &http] {
        http.listen_after_bind();
        m.listening = false;
    });
    return true;
}

bool GameServer::start(std::string* error) {
    if (!startInBackground(error)) {
        return false;
    }
    if (!waitUntilReady(error)) {
        stop();
        return false;
    }
    return true;
}

bool GameServer::waitUntilReady(std::string* error) const {
    return _impl->awaitReady(error);
}

void GameServer::stop() {
    std::lock_guard<std::mutex> lock(_impl->lifecycle);
    Impl& m = *_impl;
    if (!m.running) {
        return;
    }
    // Commands waiting for the database are answered before the server stops listening.
    if (m.opener.joinable()) {
        m.opener.join();
    }
    // A stop before the listening loop has begun goes unseen by it: stop until it ends.
    while (m.listening) {
        m.http->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m.thread.joinable()) {
        m.thread.join();
    }
    m.http.reset();
    m.content.reset();
    m.dispatcher.reset();
    {
        std::lock_guard<std::mutex> ready(m.readyMutex);
        m.readiness = Impl::Readiness::Stopped;
    }
    m.running = false;
    m.port = 0;
}

bool GameServer::isRunning() const {
    return _impl->running;
}

int GameServer::port() const {
    return _impl->port;
}

std::string GameServer::baseUrl() const {
    return _impl->baseUrl();
}

std::size_t GameServer::faultsInjected() const {
    return _impl->faultsInjected.load();
}

int GameServer::addAdminGift(const GiftStore::AdminGift& gift) {
    std::lock_guard<std::mutex> lock(_impl->lifecycle);
    if (!_impl->awaitReady()) {
        return -1;
    }
    try {
        return _impl->dispatcher->addAdminGift(gift);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace server
