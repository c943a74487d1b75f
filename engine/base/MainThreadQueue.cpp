/*
 * Passes functions between threads through a mutex-guarded vector that drain swaps out and runs in
 * posting order, until close shuts it.
 */
#include "engine/base/MainThreadQueue.h"

namespace engine {

bool MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_closed) {
        return false;
    }
    _queued.push_back(std::move(fn));
    return true;
}

void MainThreadQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_queued.empty()) {
            return;
        }
        // The swap lets the functions run unlocked; one that posts again lands in _queued and
        // waits for the next drain, instead of deadlocking.
        _running.swap(_queued);
    }
    for (auto& fn : _running) {
        fn();
    }
    _running.clear();
}

void MainThreadQueue::close() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
        dropped.swap(_queued);
    }
    // Destroyed outside the lock: what they capture may post on the way out.
}

bool MainThreadQueue::isClosed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _closed;
}

}  // namespace engine
