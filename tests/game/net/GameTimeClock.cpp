/*
 * Sums the frame steps in an atomic counter that the scheduled callback and the returned clock
 * share, so another thread can read it.
 */
#include "game/net/GameTimeClock.h"

#include <atomic>
#include <memory>

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace nettest {

server::Clock::Source followGameTime() {
    struct State {
        std::int64_t start = server::Clock::systemNow();
        std::atomic<std::int64_t> livedMicros{0};
    };
    auto state = std::make_shared<State>();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [state](float dt) {
            state->livedMicros += static_cast<std::int64_t>(static_cast<double>(dt) * 1e6);
        },
        state.get(), engine::Scheduler::PRIORITY_SYSTEM, false);
    // Whole seconds only: 1,999,999 microseconds lived still read as one second after the start.
    return [state] { return state->start + state->livedMicros.load() / 1'000'000; };
}

}  // namespace nettest
