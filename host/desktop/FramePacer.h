#pragma once

#include <chrono>

// Keeps frames to real time: waits out what is left of each frame's interval, and after a
// long stall starts afresh rather than rushing to catch up.
class FramePacer {
  public:
    explicit FramePacer(double intervalSeconds);
    void setInterval(double intervalSeconds);
    // Sleeps until the next frame is due.
    void wait();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration _interval;
    Clock::time_point _next;
};
