/*
 * Turns main-thread requests into jobs for the worker and its results back into handler calls.
 * send gives each job an id and keeps the request under it in _pending; the worker's callback
 * posts the result to the main-thread queue, where deliver looks the id up again. Removing the id
 * from _pending is what makes a cancelled request silent, even if its result is already queued.
 */
#include "engine/network/HttpClient.h"

#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/network/HttpWorker.h"
#include "engine/scene/Director.h"

namespace engine {

HttpClient* HttpClient::s_instance = nullptr;

HttpClient* HttpClient::getInstance() {
    if (!s_instance) {
        s_instance = new HttpClient();
    }
    return s_instance;
}

void HttpClient::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

HttpClient::HttpClient() : _alive(std::make_shared<HttpClient*>(this)) {}

HttpClient::~HttpClient() {
    // The worker goes first so nothing new is queued while the rest is taken down.
    _worker.reset();
    _alive.reset();
    _pending.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        return;
    }
    if (!_worker) {
        std::weak_ptr<HttpClient*> alive = _alive;
        _worker = std::make_unique<HttpWorker>([alive](HttpResult&& result) {
            // Runs on the worker thread, or inside submit when the network layer failed to start,
            // so it only posts and does not touch the client directly.
            std::shared_ptr<MainThreadQueue> queue = std::move(result.replyTo);
            if (!queue) {
                return;
            }
            auto shared = std::make_shared<HttpResult>(std::move(result));
            queue->post([alive, shared] {
                if (auto client = alive.lock()) {
                    (*client)->deliver(*shared);
                }
            });
        });
    }
    const auto& queue = Director::getInstance()->getScheduler()->getMainThreadQueue();
    if (queue != _replyTo) {
        // Answers for an earlier director can no longer arrive: stop their transfers.
        for (const auto& [id, pending] : _pending) {
            _worker->cancel(id);
        }
        _pending.clear();
        _replyTo = queue;
    }
    HttpJob job;
    job.id = _nextId++;
    job.post = request->getRequestType() == HttpRequest::Type::POST;
    job.url = request->getUrl();
    if (job.post) {
        job.body = request->getRequestData();
    }
    job.headers = request->getHeaders();
    // A value of 0 or less falls back to the client's: with 0 here and 60 there the job gets 60.
    job.options.connectTimeoutSeconds =
        request->getConnectTimeout() > 0 ? request->getConnectTimeout() : _connectTimeout;
    job.options.readTimeoutSeconds =
        request->getReadTimeout() > 0 ? request->getReadTimeout() : _readTimeout;
    job.options.totalTimeoutSeconds = _transferTimeout;
    job.options.extraCaFile = _caFile;
    job.maxResponseBytes = _maxResponseBytes;
    job.replyTo = _replyTo;
    _pending.emplace(job.id, request);
    _worker->submit(std::move(job));
}

void HttpClient::cancel(HttpRequest* request) {
    // The same request may be pending under several ids; they are gathered first because erasing
    // inside the loop would invalidate its iterator.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, pending] : _pending) {
        if (pending.get() == request) {
            ids.push_back(id);
        }
    }
    for (std::uint64_t id : ids) {
        _worker->cancel(id);
        _pending.erase(id);
    }
}

void HttpClient::cancelAll() {
    for (const auto& [id, pending] : _pending) {
        _worker->cancel(id);
    }
    _pending.clear();
}

void HttpClient::deliver(HttpResult& result) {
    auto it = _pending.find(result.id);
    if (it == _pending.end()) {
        return;  // cancelled meanwhile
    }
    // Taken out before the handler runs, so a send or cancel from the handler cannot upset this
    // entry, while the local reference keeps the request alive.
    RefPtr<HttpRequest> request = std::move(it->second);
    _pending.erase(it);

    RefPtr<HttpResponse> response = HttpResponse::create(request);
    // A 404 that arrived whole has transferOk set but still counts as not succeeded.
    response->setSucceed(result.transferOk && result.code >= 200 && result.code <= 299);
    response->setResponseCode(result.code);
    response->setResponseData(std::move(result.body));
    response->setResponseHeaders(std::move(result.headers));
    response->setErrorBuffer(std::move(result.error));
    // A copy: the handler may detach itself or drop the last other reference.
    HttpRequest::ResponseCallback callback = request->getResponseCallback();
    if (callback) {
        callback(this, response);
    }
}

}  // namespace engine
