#include "engine/sdl/render/RenderThread.h"

#include <ctime>

#include "engine/sdl/render/GlCommandBuffer.h"

namespace engine {

namespace {

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

RenderThread::~RenderThread() {
    if (running()) {
        stop(nullptr);
    }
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
        _done.wait(lock, [&] { return ready; });
    }
    if (!ok) {
        _thread.join();
        if (error) {
            *error = reason;
        }
    }
    return ok;
}

void RenderThread::loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _pending || _quit; });
        if (_pending) {
            GlCommandBuffer* buffer = _pending;
            lock.unlock();
            std::int64_t before = threadCpuNs();
            buffer->run();
            _cpuNs.fetch_add(threadCpuNs() - before, std::memory_order_relaxed);
            lock.lock();
            _pending = nullptr;
            _done.notify_all();
            continue;
        }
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
