#pragma once

#include <chrono>

// Keeps frames to real time: waits out what is left of each frame's interval, and after a
// long stall starts afresh rather than rushing to catch up. Unpaced, frames follow one
// another at once, except while an answer is awaited: then real time paces them, so the
// game never lives through more time than the server took to answer.
class FramePacer {
  public:
    explicit FramePacer(double intervalSeconds);
    void setInterval(double intervalSeconds);
    void setUnpaced(bool unpaced) { _unpaced = unpaced; }
    bool isUnpaced() const { return _unpaced; }
    // Sleeps until the next frame is due.
    void wait(bool awaitingAnswer = false);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration _interval;
    Clock::time_point _next;
    bool _unpaced = false;
};
