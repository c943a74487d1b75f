#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work other threads hand to the main thread. Workers hold it by shared pointer, taken on the
// main thread when they start, so they never reach for the director; once its scheduler goes
// (Director::reset) the queue is closed and whatever arrives later is dropped unrun.
class MainThreadQueue {
  public:
    // Thread-safe. False (and fn dropped) once the queue is closed.
    bool post(std::function<void()> fn);
    // Main thread: runs what was posted so far, in order.
    void drain();
    // Drops what is queued and refuses the rest.
    void close();
    bool isClosed() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queued;
    std::vector<std::function<void()>> _running;
    bool _closed = false;
};

}  // namespace engine
