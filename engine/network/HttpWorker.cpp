#include "engine/network/HttpWorker.h"

#include <curl/curl.h>

#include "engine/network/CurlHandle.h"
#include "engine/network/HeaderCollector.h"

namespace engine {

struct HttpWorker::Transfer {
    HttpJob job;
    CurlHandle handle;
    curl_slist* headerList = nullptr;
    HeaderCollector collector;
    std::vector<char> body;
    bool tooLarge = false;
    bool headersTooLarge = false;

    ~Transfer() { curl_slist_free_all(headerList); }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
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
    CurlHandle::globalInit();
    _multi = curl_multi_init();
    if (_multi) {
        _thread = std::thread([this] { run(); });
    }
}

HttpWorker::~HttpWorker() {
    if (!_multi) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    curl_multi_wakeup(_multi);
    _thread.join();
    for (auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(_multi, easy);
    }
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

void HttpWorker::submit(HttpJob job) {
    if (!_multi) {
        HttpResult result;
        result.id = job.id;
        result.replyTo = job.replyTo;
        result.error = "the network layer could not start";
        _done(std::move(result));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(_multi);
}

void HttpWorker::cancel(std::uint64_t id) {
    if (!_multi) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _cancelled.push_back(id);
    }
    curl_multi_wakeup(_multi);
}

void HttpWorker::start(HttpJob&& job) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    CURL* easy = t->handle.get();
    if (!t->handle.setUp(t->job.url, t->job.options)) {
        HttpResult result;
        result.id = t->job.id;
        result.replyTo = t->job.replyTo;
        result.error = "the request could not be set up";
        _done(std::move(result));
        return;
    }
    if (t->job.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t->job.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->job.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& line : t->job.headers) {
        if (curl_slist* next = curl_slist_append(t->headerList, line.c_str())) {
            t->headerList = next;
        }
    }
    if (t->headerList) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        HttpResult result;
        result.id = t->job.id;
        result.replyTo = t->job.replyTo;
        result.error = "the request could not be queued";
        _done(std::move(result));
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
    curl_multi_remove_handle(_multi, easy);

    auto result_code = static_cast<CURLcode>(code);
    HttpResult result;
    result.id = t->job.id;
    result.replyTo = t->job.replyTo;
    result.code = t->handle.getResponseCode();
    result.transferOk = result_code == CURLE_OK;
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
    std::vector<HttpJob> incoming;
    std::vector<std::uint64_t> cancelled;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stop) {
                return;
            }
            incoming.swap(_incoming);
            cancelled.swap(_cancelled);
        }
        for (auto& job : incoming) {
            start(std::move(job));
        }
        incoming.clear();
        for (std::uint64_t id : cancelled) {
            for (auto it = _transfers.begin(); it != _transfers.end(); ++it) {
                if (it->second->job.id == id) {
                    curl_multi_remove_handle(_multi, it->first);
                    _transfers.erase(it);
                    break;
                }
            }
        }
        cancelled.clear();

        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                finish(msg->easy_handle, msg->data.result);
            }
        }
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
}

}  // namespace engine
