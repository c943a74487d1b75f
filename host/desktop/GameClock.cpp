/*
 * Counts game time by adding each frame's delta to a start time taken from the system clock or a
 * saved file. The count lives in a shared state that source hands to the server, while the
 * scheduler feeds advance on the main thread. Call keepIn before other threads read the clock,
 * because the start time is not atomic.
 */
#include "GameClock.h"

#include <algorithm>
#include <charconv>

#include "DataFolder.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

GameClock::GameClock() : _state(std::make_shared<State>()) {
    _state->startSeconds = server::Clock::systemNow();
}

namespace {

constexpr std::int64_t kSaveEverySeconds = 60;

}  // namespace

void GameClock::keepIn(const std::string& file) {
    _file = file;
    bool ok = false;
    const std::string text = DataFolder::readSmallFile(file, 32, ok);
    std::int64_t saved = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number. Anything else leaves the start time unchanged.
    if (ok && std::from_chars(text.data(), end, saved).ptr == end) {
        // With the wall clock at 1000 and 1300 saved, the clock starts at 1300.
        _state->startSeconds = std::max(_state->startSeconds, saved);
    }
    _savedAt = now();
}

void GameClock::save() const {
    if (!_file.empty()) {
        DataFolder::writeFileAtomically(_file, std::to_string(now()));
    }
}

void GameClock::start() {
    if (_started) {
        return;
    }
    _started = true;
    // The callback captures this object, so stop must run before it is destroyed.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [this](float dt) { advance(dt); }, this, engine::Scheduler::PRIORITY_SYSTEM, false);
}

void GameClock::stop() {
    if (_started) {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        _started = false;
    }
    save();
}

void GameClock::advance(float seconds) {
    if (seconds > 0.f) {
        // Whole microseconds are kept: a sixtieth of a second adds 16666.
        _state->lived += static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6);
    }
    if (!_file.empty() && now() - _savedAt >= kSaveEverySeconds) {
        _savedAt = now();
        save();
    }
}

std::int64_t GameClock::now() const {
    return _state->startSeconds + _state->lived.load() / 1'000'000;
}

server::Clock::Source GameClock::source() const {
    // Captures the state, not this object, so the source can outlive the clock.
    std::shared_ptr<State> state = _state;
    return [state] { return state->startSeconds + state->lived.load() / 1'000'000; };
}
