#include "GameClock.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

GameClock::GameClock() : _state(std::make_shared<State>()) {
    _state->startSeconds = server::Clock::systemNow();
}

void GameClock::start() {
    if (_started) {
        return;
    }
    _started = true;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [this](float dt) { advance(dt); }, this, engine::Scheduler::PRIORITY_SYSTEM, false);
}

void GameClock::stop() {
    if (_started) {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        _started = false;
    }
}

void GameClock::advance(float seconds) {
    if (seconds > 0.f) {
        _state->lived += static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6);
    }
}

std::int64_t GameClock::now() const {
    return _state->startSeconds + _state->lived.load() / 1'000'000;
}

server::Clock::Source GameClock::source() const {
    std::shared_ptr<State> state = _state;
    return [state] { return state->startSeconds + state->lived.load() / 1'000'000; };
}
