#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class GlCommandBuffer;

// The thread that owns the GL context and runs recorded GL work, one buffer at a time: the
// main thread records the next buffer while this one runs the last, and hands a buffer over
// only once the one before is done, so at most one frame is in flight.
class RenderThread {
  public:
    RenderThread() = default;
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    // Starts the thread and runs `setup` on it first (making the context current there);
    // false, with setup's reason in `error` and the thread gone, when setup fails.
    bool start(std::function<bool(std::string*)> setup, std::string* error);
    // Runs `teardown` on the thread (releasing the context) and joins it.
    void stop(std::function<void()> teardown);
    bool running() const { return _thread.joinable(); }

    // Waits for the buffer in flight, then hands this one over; it stays the thread's until
    // the next wait() or submit() returns.
    void submit(GlCommandBuffer* buffer);
    // Until the thread has run everything handed over.
    void wait();
    // CPU time the thread has spent, in nanoseconds.
    std::int64_t cpuNanoseconds() const { return _cpuNs.load(std::memory_order_relaxed); }

  private:
    void loop();

    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    GlCommandBuffer* _pending = nullptr;
    std::function<void()> _task;
    bool _quit = false;
    std::atomic<std::int64_t> _cpuNs{0};
};

}  // namespace engine
