#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/network/TransferOptions.h"

namespace engine {

struct CurlLibrary;

// What the worker needs to run one request: plain copies, so the worker never touches the
// reference-counted objects of the main thread.
struct HttpJob {
    std::uint64_t id = 0;
    bool post = false;
    std::string url;
    std::string body;
    std::vector<std::string> headers;
    TransferOptions options;
    std::size_t maxResponseBytes = 0;
    // Where the answer goes: the main thread's queue as it was when the job was sent.
    std::shared_ptr<MainThreadQueue> replyTo;
};

struct HttpResult {
    std::uint64_t id = 0;
    bool transferOk = false;
    long code = 0;
    std::vector<char> body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error;
    std::shared_ptr<MainThreadQueue> replyTo;
};

// One background thread running every transfer through libcurl's multi interface. The thread
// loads libcurl itself, so neither start-up nor the first request waits for it; jobs sent
// before it is ready wait, and fail with the reason when it cannot load. `done` runs on that
// thread for each finished job; cancelled jobs end without it.
class HttpWorker {
  public:
    using Done = std::function<void(HttpResult&&)>;

    explicit HttpWorker(Done done);
    // Aborts what is still running and joins the thread; no `done` call after it returns.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpJob job);
    void cancel(std::uint64_t id);

  private:
    struct Transfer;

    void run();
    // Loads libcurl and makes the multi handle; false when either fails.
    bool startUp();
    void fail(HttpJob&& job, const std::string& error);
    void start(HttpJob&& job);
    void finish(void* easy, int code);
    // Wakes the thread from its poll; _mutex held.
    void wake();

    Done _done;
    const CurlLibrary* _curl = nullptr;  // worker thread only
    std::mutex _mutex;
    void* _multi = nullptr;   // set and cleared under _mutex, used by the worker thread
    std::string _startError;  // under _mutex: why the thread could not start
    std::vector<HttpJob> _incoming;
    std::vector<std::uint64_t> _cancelled;
    bool _stop = false;
    std::unordered_map<void*, std::unique_ptr<Transfer>> _transfers;  // worker thread only
    std::thread _thread;
};

}  // namespace engine
