/*
 * Keeps a worker thread that runs recorded GL buffers, passing them through one pending slot
 * guarded by a mutex. start() launches the thread and blocks until setup has reported. submit()
 * fills the slot and wakes loop(), which empties it only after the buffer has run, so a filled
 * slot means the buffer is still in use. stop() drains the slot, leaves a last task and joins.
 * Started threads are also listed globally, so that process exit can stop them.
 */
#include "engine/sdl/render/RenderThread.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/sdl/render/GlCommandBuffer.h"

namespace engine {

namespace {

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Threads still running when the process exits (their windows are kept to the end): they
// are stopped before the libraries they draw with destroy their globals.
std::mutex s_liveMutex;
std::vector<RenderThread*> s_live;

void stopAtExit() {
    std::vector<RenderThread*> live;
    {
        // Copied under the lock and stopped outside it, so the list's mutex is not held while
        // joining.
        std::lock_guard lock(s_liveMutex);
        live = s_live;
    }
    for (RenderThread* thread : live) {
        thread->stop(nullptr);
    }
}

}  // namespace

RenderThread::~RenderThread() {
    if (running()) {
        stop(nullptr);
    }
    std::lock_guard lock(s_liveMutex);
    s_live.erase(std::remove(s_live.begin(), s_live.end(), this), s_live.end());
}

bool RenderThread::start(std::function<bool(std::string*)> setup, std::string* error) {
    if (running()) {
        return true;
    }
    _quit = false;
    bool ok = false;
    std::string reason;
    bool ready = false;
    _thread = std::thread([&, this] {
        bool started = setup(&reason);
        {
            std::lock_guard lock(_mutex);
            ok = started;
            ready = true;
        }
        _done.notify_all();
        if (started) {
            loop();
        }
    });
    {
        std::unique_lock lock(_mutex);
        // The thread uses this call's locals by reference, so start() cannot return before ready
        // is set; after that the thread touches none of them.
        _done.wait(lock, [&] { return ready; });
    }
    if (!ok) {
        // A failed setup skips loop(), so this join ends at once and makes running() false again.
        _thread.join();
        if (error) {
            *error = reason;
        }
        return false;
    }
    std::lock_guard live(s_liveMutex);
    if (std::find(s_live.begin(), s_live.end(), this) == s_live.end()) {
        s_live.push_back(this);
    }
    static const bool registered = std::atexit(&stopAtExit) == 0;
    (void)registered;
    return true;
}

void RenderThread::loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _pending || _quit; });
        if (_pending) {
            GlCommandBuffer* buffer = _pending;
            // Unlocked while the buffer runs, so callers can reach their wait on _done; _pending
            // stays set to hold them there.
            lock.unlock();
            std::int64_t before = threadCpuNs();
            buffer->run();
            _cpuNs.fetch_add(threadCpuNs() - before, std::memory_order_relaxed);
            lock.lock();
            _pending = nullptr;
            _done.notify_all();
            continue;
        }
        // Runs with _mutex still held, so the task must not call submit() or wait().
        if (_task) {
            _task();
        }
        return;
    }
}

void RenderThread::wait() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return !_pending; });
}

void RenderThread::submit(GlCommandBuffer* buffer) {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return !_pending; });
    _pending = buffer;
    lock.unlock();
    _wake.notify_one();
}

void RenderThread::stop(std::function<void()> teardown) {
    if (!running()) {
        return;
    }
    {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return !_pending; });
        _task = std::move(teardown);
        _quit = true;
    }
    _wake.notify_one();
    _thread.join();
    _task = nullptr;
}

}  // namespace engine
