#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpWorker;
struct HttpResult;

// Sends HttpRequests in the background and delivers each answer on the main thread through
// the director's scheduler. Every public call belongs to the main thread. Transfers run on
// one worker thread started with the first send; destroying the client aborts them and no
// handler runs afterwards. Only the request's own headers are added to libcurl's defaults.
class HttpClient {
  public:
    // The client the game shares; created on first use.
    static HttpClient* getInstance();
    // Destroys the shared client (tests, shutdown); the next getInstance() makes a new one.
    static void destroyInstance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer; the request stays retained until its answer is delivered.
    void send(HttpRequest* request);
    // Aborts every transfer of the request; its handler is not called.
    void cancel(HttpRequest* request);
    void cancelAll();
    // Transfers sent and not yet delivered.
    std::size_t getPendingCount() const { return _pending.size(); }

    // Defaults for requests that set no time-out of their own, taken at send time.
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }
    // The whole transfer's deadline, so a peer trickling bytes cannot hold a request open.
    void setTimeoutForTransfer(int seconds) { _transferTimeout = seconds; }
    int getTimeoutForTransfer() const { return _transferTimeout; }

    // A PEM file of CAs trusted besides the system's (a local server with its own
    // certificate). Peers are verified either way.
    void setSslCaFile(std::string path) { _caFile = std::move(path); }
    const std::string& getSslCaFile() const { return _caFile; }

    // Answers whose body grows past this fail instead of filling memory.
    void setMaxResponseSize(std::size_t bytes) { _maxResponseBytes = bytes; }
    std::size_t getMaxResponseSize() const { return _maxResponseBytes; }

    static constexpr int DEFAULT_TIMEOUT = 60;
    static constexpr int DEFAULT_TRANSFER_TIMEOUT = 120;
    static constexpr std::size_t DEFAULT_MAX_RESPONSE = 64u * 1024u * 1024u;

  private:
    void deliver(HttpResult& result);

    std::unique_ptr<HttpWorker> _worker;
    std::unordered_map<std::uint64_t, RefPtr<HttpRequest>> _pending;
    // Expires with the client, so answers already queued for the main thread are dropped.
    std::shared_ptr<HttpClient*> _alive;
    std::uint64_t _nextId = 1;
    // The main-thread queue the pending requests answer to.
    std::shared_ptr<MainThreadQueue> _replyTo;
    int _connectTimeout = DEFAULT_TIMEOUT;
    int _readTimeout = DEFAULT_TIMEOUT;
    int _transferTimeout = DEFAULT_TRANSFER_TIMEOUT;
    std::string _caFile;
    std::size_t _maxResponseBytes = DEFAULT_MAX_RESPONSE;

    static HttpClient* s_instance;
};

}  // namespace engine
