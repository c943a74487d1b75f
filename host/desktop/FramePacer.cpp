#include "FramePacer.h"

#include <thread>

FramePacer::FramePacer(double intervalSeconds) : _next(Clock::now()) {
    setInterval(intervalSeconds);
}

void FramePacer::setInterval(double intervalSeconds) {
    _interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(intervalSeconds > 0.0 ? intervalSeconds : 1.0 / 60.0));
}

void FramePacer::wait(bool awaitingAnswer) {
    if (_unpaced && !awaitingAnswer) {
        // The next paced frame is due one interval from here, not from long ago.
        _next = Clock::now();
        // The server and the transfers run on other threads of the same few cores.
        std::this_thread::yield();
        return;
    }
    _next += _interval;
    Clock::time_point now = Clock::now();
    if (_next > now) {
        std::this_thread::sleep_until(_next);
    } else if (now - _next > std::chrono::milliseconds(250)) {
        _next = now;
    }
}
