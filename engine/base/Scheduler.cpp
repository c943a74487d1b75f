/*
 * Runs per-frame callbacks and interval timers from one update call, which drains the cross-thread
 * queue, scales dt, runs updates by priority, then timers in the order they were added.
 * Unscheduling only sets a removed flag; the entry leaves its vector in purge at the end of
 * update, so lookups and counts have to test the flag. _entriesPerTarget counts the live entries
 * of a target and has to move with additions and removals. Pausing is kept per target, not per
 * entry.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    // Used only as a lookup key, never dereferenced here.
    void* target = nullptr;
    std::string key;
    float interval = 0.f;
    unsigned repeat = 0;  // fires left after the first
    float delay = 0.f;
    float elapsed = 0.f;
    bool delayed = false;  // still waiting for the first fire
    bool removed = false;
};

struct Scheduler::Update {
    Callback callback;
    void* target = nullptr;
    int priority = 0;
    bool removed = false;
};

Scheduler::Scheduler() = default;
// Workers may still hold the queue by shared pointer; closing it makes their later posts return
// false.
Scheduler::~Scheduler() {
    _queue->close();
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    for (auto& t : _timers) {
        // A match keeps its old callback, repeat count, delay and elapsed time; the new callback
        // is discarded.
        if (!t->removed && t->target == target && t->key == key) {
            t->interval = interval;
            return;
        }
    }
    auto t = std::make_shared<Timer>();
    t->callback = std::move(callback);
    t->target = target;
    t->key = key;
    t->interval = std::max(interval, 0.f);
    t->repeat = repeat;
    t->delay = std::max(delay, 0.f);
    t->delayed = delay > 0.f;
    _timers.push_back(std::move(t));
    ++_entriesPerTarget[target];
    // This pauses everything the target has scheduled, and passing false does not resume a paused
    // target.
    if (paused) {
        _pausedTargets.insert(target);
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& t : _timers) {
        if (!t->removed && t->target == target && t->key == key) {
            t->removed = true;
            _needsPurge = true;
            if (--_entriesPerTarget[target] == 0) {
                _entriesPerTarget.erase(target);
            }
            return;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const auto& t) {
        return !t->removed && t->target == target && t->key == key;
    });
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    for (auto& u : _updates) {
        if (!u->removed && u->target == target) {
            return;
        }
    }
    auto u = std::make_shared<Update>();
    u->callback = std::move(callback);
    u->target = target;
    u->priority = priority;
    // upper_bound places the entry after those of equal priority, so they run in the order they
    // were added: a new 0 in {-1, 0, 0, 5} goes in before the 5.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const auto& e) { return p < e->priority; });
    _updates.insert(pos, std::move(u));
    ++_entriesPerTarget[target];
    if (paused) {
        _pausedTargets.insert(target);
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : _updates) {
        if (!u->removed && u->target == target) {
            u->removed = true;
            _needsPurge = true;
            if (--_entriesPerTarget[target] == 0) {
                _entriesPerTarget.erase(target);
            }
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    // Comes before the early return, since a target can be paused with nothing scheduled.
    _pausedTargets.erase(target);
    auto it = _entriesPerTarget.find(target);
    if (it == _entriesPerTarget.end()) {
        return;
    }
    _entriesPerTarget.erase(it);
    for (auto& t : _timers) {
        if (t->target == target) {
            t->removed = true;
        }
    }
    for (auto& u : _updates) {
        if (u->target == target) {
            u->removed = true;
        }
    }
    _needsPurge = true;
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) {
        t->removed = true;
    }
    for (auto& u : _updates) {
        u->removed = true;
    }
    _entriesPerTarget.clear();
    _pausedTargets.clear();
    _needsPurge = true;
}

void Scheduler::pauseTarget(void* target) {
    _pausedTargets.insert(target);
}
void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.count(target) != 0;
}

void Scheduler::runOnMainThread(std::function<void()> fn) {
    _queue->post(std::move(fn));
}

void Scheduler::runQueuedFunctions() {
    _queue->drain();
}

void Scheduler::purge() {
    if (!_needsPurge) {
        return;
    }
    _needsPurge = false;
    std::erase_if(_timers, [](const auto& t) { return t->removed; });
    std::erase_if(_updates, [](const auto& u) { return u->removed; });
}

void Scheduler::update(float dt) {
    // Runs before the scaling, so a queued function that changes the time scale affects this
    // frame.
    runQueuedFunctions();
    dt *= _timeScale;

    // Work on snapshots so callbacks may schedule and unschedule freely; entries added now
    // start on the next frame, entries removed now are skipped at once.
    _updateScratch.assign(_updates.begin(), _updates.end());
    for (auto& u : _updateScratch) {
        if (!u->removed && !_pausedTargets.count(u->target)) {
            u->callback(dt);
        }
    }
    _updateScratch.clear();

    // Copied after the updates ran, so a timer added by an update callback is already advanced
    // this frame.
    _timerScratch.assign(_timers.begin(), _timers.end());
    for (auto& t : _timerScratch) {
        // A paused timer gains no elapsed time and carries on from where it stood.
        if (t->removed || _pausedTargets.count(t->target)) {
            continue;
        }
        t->elapsed += dt;
        bool last = false;
        if (t->delayed) {
            if (t->elapsed < t->delay) {
                continue;
            }
            // Time beyond the delay counts towards the next interval: with a delay of 2 and 2.25
            // elapsed, the callback gets 2 and 0.25 is carried over.
            t->elapsed -= t->delay;
            t->delayed = false;
            last = t->repeat == 0;
            t->callback(t->delay > 0.f ? t->delay : dt);
        } else {
            if (t->interval <= 0.f) {
                // Without an interval the callback gets all the time gathered, once per frame.
                float step = t->elapsed;
                t->elapsed = 0.f;
                last = t->repeat == 0;
                t->callback(step);
            } else {
                // Keep the remainder so a timer stays on its period over many frames.
                while (!t->removed && t->elapsed >= t->interval) {
                    // With an interval of 0.5 and 1.25 elapsed, it fires twice with 0.5 and keeps
                    // 0.25.
                    t->elapsed -= t->interval;
                    // Read before the callback; a repeat of 2 is seen as 2, 1 and 0, giving three
                    // fires.
                    last = t->repeat == 0;
                    t->callback(t->interval);
                    if (last) {
                        break;
                    }
                    if (t->repeat != REPEAT_FOREVER) {
                        --t->repeat;
                    }
                }
                // A callback may have unscheduled this timer and added a new one under the same
                // key, which must not be removed here.
                if (last && !t->removed) {
                    unschedule(t->key, t->target);
                }
                continue;
            }
        }
        if (t->removed) {
            continue;
        }
        if (last) {
            unschedule(t->key, t->target);
        } else if (t->repeat != REPEAT_FOREVER) {
            --t->repeat;
        }
    }
    _timerScratch.clear();
    purge();
}

std::size_t Scheduler::getScheduledCount() const {
    std::size_t n = 0;
    for (const auto& t : _timers) {
        n += t->removed ? 0 : 1;
    }
    for (const auto& u : _updates) {
        n += u->removed ? 0 : 1;
    }
    return n;
}

}  // namespace engine
