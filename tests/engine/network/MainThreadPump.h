#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/Director.h"

// Runs director frames until `done` holds or ten seconds of wall time pass; returns `done`.
// Frames are what deliver the background work's results on the main thread.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs frames for a while, for checks that nothing more arrives.
inline void pumpFor(std::chrono::milliseconds span) {
    pumpUntil([] { return false; }, span);
}
