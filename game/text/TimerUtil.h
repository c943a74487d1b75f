#pragma once

#include <cstdint>
#include <functional>

// The process-wide one-second ticker that counts the profile's timers down, and the clocks
// used for timings.
class TimerUtil {
  public:
    static TimerUtil* getInstance();

    // Resets the counters and schedules the per-frame update. Called once at start-up.
    void initTimer();
    // Resets the counters, so time spent in the background is not counted.
    void updateTimer();

    // Whole seconds since the epoch: the wall clock, or the source a host hands in when it
    // runs the game at a pace of its own, so that plays are timed as they were lived.
    std::int64_t getCurrentTime() const;
    void setTimeSource(std::function<std::int64_t()> source) { _source = std::move(source); }
    // Wall-clock time in milliseconds since the epoch.
    std::int64_t getMicroTimer() const;
    std::int64_t getMicroTimerDiff(std::int64_t t0) const;

    // The per-frame step: counts at most one tick per frame.
    void update(float dt);
    // Seconds of frames run since start-up, paused stages included: the game's own clock,
    // ahead of the wall clock when a host runs frames faster than real time.
    double getRunSeconds() const { return _runSeconds; }

    double getElapsedSeconds() const { return _elapsed; }
    int getLastSecond() const { return _lastSecond; }
    // Ticks counted since start-up.
    std::uint64_t getTickCount() const { return _ticks; }

  private:
    TimerUtil() = default;
    void onTick();

    // Kept in double: a float stops advancing by a frame's time after a few weeks.
    double _elapsed = 0.0;
    double _runSeconds = 0.0;
    int _lastSecond = 0;
    std::uint64_t _ticks = 0;
    std::function<std::int64_t()> _source;
};
