#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/MainThreadQueue.h"

namespace engine {

// Timers and per-frame updates, keyed by an owner pointer (usually a Node) and a name.
// Everything runs on the main thread; runOnMainThread is the one entry other threads may use.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    // Priority of the action manager's update: before every other per-frame update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires after `delay` (or after `interval` when delay is 0), then every `interval`
    // seconds, `repeat` more times (REPEAT_FOREVER for no end). An interval of 0 fires
    // every frame. Scheduling an existing (target, key) only updates its interval.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // A callback run once every frame with the frame's delta; lower priority runs first.
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Queues fn to run on the main thread at the start of the next update. Thread-safe.
    void runOnMainThread(std::function<void()> fn);
    // The queue behind runOnMainThread, for workers to hold instead of the scheduler.
    const std::shared_ptr<MainThreadQueue>& getMainThreadQueue() const { return _queue; }

    void update(float dt);
    // Timers and updates still scheduled (not yet unscheduled), for leak checks.
    std::size_t getScheduledCount() const;

  private:
    struct Timer;
    struct Update;

    void runQueuedFunctions();
    void purge();

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Update>> _updates;  // sorted by priority, stable
    std::unordered_map<const void*, unsigned> _entriesPerTarget;
    std::unordered_set<const void*> _pausedTargets;
    std::vector<std::shared_ptr<Timer>> _timerScratch;
    std::vector<std::shared_ptr<Update>> _updateScratch;
    bool _needsPurge = false;
    float _timeScale = 1.f;

    std::shared_ptr<MainThreadQueue> _queue = std::make_shared<MainThreadQueue>();
};

}  // namespace engine
