/*
 * Runs the transfers on one thread through a libcurl multi handle. submit and cancel, called from
 * other threads, leave work in lists under _mutex and wake the loop; run swaps the lists out,
 * starts and cancels transfers, lets libcurl work, and passes completed ones to finish, which
 * reports through _done. _transfers is used by the worker thread alone and so needs no lock,
 * whereas _multi, _stop, _startError and the two lists are shared.
 */
#include "engine/network/HttpWorker.h"

#include <curl/curl.h>

#include "engine/network/CurlHandle.h"
#include "engine/network/CurlLibrary.h"
#include "engine/network/HeaderCollector.h"

namespace engine {

// libcurl holds raw pointers to this object and to job.body, so it stays at one heap address until
// its handle has left the multi handle.
struct HttpWorker::Transfer {
    HttpJob job;
    CurlHandle handle;
    HeaderCollector collector;
    std::vector<char> body;
    bool tooLarge = false;
    bool headersTooLarge = false;

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        // With a limit of 100 and 90 bytes held, 10 more pass and 11 are refused; returning less
        // than n makes libcurl abort the transfer. A limit of 0 means none.
        if (t->job.maxResponseBytes > 0 && t->body.size() + n > t->job.maxResponseBytes) {
            t->tooLarge = true;
            return 0;
        }
        t->body.insert(t->body.end(), data, data + n);
        return n;
    }
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        if (!t->collector.addLine({data, n})) {
            t->headersTooLarge = true;
            return 0;
        }
        return n;
    }
};

HttpWorker::HttpWorker(Done done) : _done(std::move(done)) {
    _thread = std::thread([this] { run(); });
}

// Wakes the loop so it sees _stop without waiting out its poll; transfers still running then end
// without a call to _done.
HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
        wake();
    }
    _thread.join();
}

void HttpWorker::wake() {
    // Callers hold _mutex, so _multi cannot be cleaned up during the call. While it is still null
    // at start-up no wake-up is needed, as run reads the lists before its first poll.
    if (_multi) {
        _curl->multiWakeup(_multi);
    }
}

void HttpWorker::submit(HttpJob job) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_startError.empty()) {
        std::string error = _startError;
        // Unlocked first so that _done does not run while _mutex is held.
        lock.unlock();
        fail(std::move(job), error);
        return;
    }
    _incoming.push_back(std::move(job));
    wake();
}

void HttpWorker::cancel(std::uint64_t id) {
    std::lock_guard<std::mutex> lock(_mutex);
    _cancelled.push_back(id);
    wake();
}

void HttpWorker::fail(HttpJob&& job, const std::string& error) {
    HttpResult result;
    result.id = job.id;
    result.replyTo = job.replyTo;
    result.error = error;
    _done(std::move(result));
}

bool HttpWorker::startUp() {
    std::string error;
    _curl = CurlLibrary::get(&error);
    void* multi = _curl ? _curl->multiInit() : nullptr;
    std::vector<HttpJob> waiting;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (multi) {
            _multi = multi;
            return true;
        }
        // The error is set and the list emptied under one lock, so a job is either failed here or
        // refused by submit; none is left waiting.
        _startError = "the network layer could not start: " +
                      (error.empty() ? std::string("libcurl made no multi handle") : error);
        waiting.swap(_incoming);
        error = _startError;
    }
    for (HttpJob& job : waiting) {
        fail(std::move(job), error);
    }
    return false;
}

void HttpWorker::start(HttpJob&& job) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    if (!t->handle.setUp(t->job.url, t->job.options)) {
        fail(std::move(t->job), "the request could not be set up: " + t->handle.getSetUpError());
        return;
    }
    CurlHandle& h = t->handle;
    if (t->job.post) {
        h.set(CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes; libcurl does not copy the data.
        h.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->job.body.size()));
        h.set(CURLOPT_POSTFIELDS, t->job.body.data());
    } else {
        h.set(CURLOPT_HTTPGET, 1L);
    }
    h.setHeaders(t->job.headers);
    h.set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    h.set(CURLOPT_WRITEDATA, t.get());
    h.set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    h.set(CURLOPT_HEADERDATA, t.get());
    CURL* easy = h.get();
    if (_curl->multiAddHandle(_multi, easy) != CURLM_OK) {
        fail(std::move(t->job), "the request could not be queued");
        return;
    }
    _transfers.emplace(easy, std::move(t));
}

void HttpWorker::finish(void* easy, int code) {
    auto it = _transfers.find(easy);
    if (it == _transfers.end()) {
        return;
    }
    std::unique_ptr<Transfer> t = std::move(it->second);
    _transfers.erase(it);
    _curl->multiRemoveHandle(_multi, easy);

    auto result_code = static_cast<CURLcode>(code);
    HttpResult result;
    result.id = t->job.id;
    result.replyTo = t->job.replyTo;
    result.code = t->handle.getResponseCode();
    result.transferOk = result_code == CURLE_OK;
    // The size limits are checked first, because libcurl reports those aborts only as a generic
    // write error.
    if (t->tooLarge) {
        result.error =
            "the answer is larger than " + std::to_string(t->job.maxResponseBytes) + " bytes";
    } else if (t->headersTooLarge) {
        result.error = "the answer's headers are too large";
    } else if (!result.transferOk) {
        result.error = t->handle.describe(result_code);
    } else if (result.code < 200 || result.code > 299) {
        result.error = "HTTP status " + std::to_string(result.code);
    }
    result.body = std::move(t->body);
    result.headers = t->collector.takeHeaders();
    _done(std::move(result));
}

void HttpWorker::run() {
    if (!startUp()) {
        return;
    }
    std::vector<HttpJob> incoming;
    std::vector<std::uint64_t> cancelled;
    void* multi = _multi;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stop) {
                // Nobody wakes a handle that is about to go.
                _multi = nullptr;
                break;
            }
            incoming.swap(_incoming);
            cancelled.swap(_cancelled);
        }
        // Jobs start before cancellations are handled, so one submitted and cancelled within the
        // same round is found and dropped.
        for (auto& job : incoming) {
            start(std::move(job));
        }
        incoming.clear();
        for (std::uint64_t id : cancelled) {
            for (auto it = _transfers.begin(); it != _transfers.end(); ++it) {
                if (it->second->job.id == id) {
                    _curl->multiRemoveHandle(multi, it->first);
                    _transfers.erase(it);
                    break;
                }
            }
        }
        cancelled.clear();

        int running = 0;
        _curl->multiPerform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = _curl->multiInfoRead(multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                finish(msg->easy_handle, msg->data.result);
            }
        }
        // A wake-up sent since the lists were read makes this return at once, so new work is not
        // held up for the 1000 ms.
        _curl->multiPoll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : _transfers) {
        _curl->multiRemoveHandle(multi, easy);
    }
    _transfers.clear();
    _curl->multiCleanup(multi);
}

}  // namespace engine
