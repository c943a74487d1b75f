/*
 * Turns frame updates into one-second ticks for the player's profile and supplies wall-clock
 * times. initTimer() registers update() with the scheduler; update() gathers frame time and calls
 * onTick() when a new whole second is reached. The tick advances the profile and requests user
 * data once a life refill is due.
 */
#include "text/TimerUtil.h"

#include <chrono>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "stage/StageMain.h"

TimerUtil* TimerUtil::getInstance() {
    static TimerUtil* instance = new TimerUtil();
    return instance;
}

void TimerUtil::initTimer() {
    updateTimer();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [this](float dt) { update(dt); }, this, 0, false);
}

void TimerUtil::updateTimer() {
    _elapsed = 0.0;
    _lastSecond = 0;
}

std::int64_t TimerUtil::getCurrentTime() const {
    // A source set in _source replaces the system clock here, but not in getMicroTimer().
    if (_source) {
        return _source();
    }
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Counts milliseconds, despite the name, so getMicroTimerDiff() expects a start time in
// milliseconds too.
std::int64_t TimerUtil::getMicroTimer() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t TimerUtil::getMicroTimerDiff(std::int64_t t0) const {
    return getMicroTimer() - t0;
}

void TimerUtil::update(float dt) {
    // Added before the pause test, so this total keeps growing while _elapsed stands still.
    _runSeconds += dt;
    // The profile's timers stand still while a stage is paused, being set up or finished.
    if (GameManager::getInstance()->getCurrentSceneType() == SCENE_STAGE &&
        StageMain::m_GameMode != StageMain::GAME_MODE_PLAY) {
        return;
    }
    _elapsed += dt;
    int whole = static_cast<int>(_elapsed);
    if (whole > _lastSecond) {
        _lastSecond = whole;
        onTick();
    }
}

void TimerUtil::onTick() {
    ++_ticks;
    UserInfo* profile = UserInfo::getInstance();
    // The second is counted first, so the refill test below sees the profile's updated state.
    profile->tickSecond();
    // The server's answer brings the refilled lives and a new "lifeseconds".
    if (profile->isLifeRefillDue()) {
        GameManager::getInstance()->onLoadUserInfo();
    }
}
