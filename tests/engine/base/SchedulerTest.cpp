/*
 * Feeds the scheduler made-up frame times through update and counts the callbacks, so no test
 * waits on a real clock. Timers are identified by a target address and a key; update callbacks
 * carry a priority instead of a key. Work queued from other threads also waits for update.
 */
#include "engine/base/Scheduler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::Scheduler;

namespace {
// Only the address is used, so the value does not matter.
int owner;  // any address serves as a target
}

TEST(SchedulerTest, IntervalTimerKeepsItsPeriodAcrossUnevenFrames) {
    Scheduler s;
    std::vector<float> calls;
    s.schedule([&](float dt) { calls.push_back(dt); }, &owner, 0.5f, false, "t");
    // 0.3 + 0.3 = 0.6: one call with 0.1 carried; + 0.45: the carried time counts.
    s.update(0.3f);
    EXPECT_TRUE(calls.empty());
    s.update(0.3f);
    EXPECT_EQ(calls.size(), 1u);
    s.update(0.45f);
    EXPECT_EQ(calls.size(), 2u);
    // A long frame fires every period it covered.
    s.update(1.6f);
    EXPECT_EQ(calls.size(), 5u);
    for (float dt : calls) {
        EXPECT_FLOAT_EQ(dt, 0.5f);
    }
}

TEST(SchedulerTest, RepeatDelayAndOnce) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        int frames;  // of 0.1 s
        int expectedCalls;
    };
    // A repeat count excludes the first call, so 0 means one call and 2 means three. With delay
    // 0.45 and interval 0.3, calls fall due at 0.45 and 0.75; the next, at 1.05, lies beyond ten
    // frames.
    const Case cases[] = {
        {"once after a delay", 0.f, 0, 0.25f, 10, 1},
        {"not before the delay", 0.f, 0, 0.25f, 2, 0},
        {"repeat 2 means three calls", 0.2f, 2, 0.f, 20, 3},
        {"delay then interval", 0.3f, Scheduler::REPEAT_FOREVER, 0.45f, 10, 2},
        {"every frame", 0.f, Scheduler::REPEAT_FOREVER, 0.f, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        int calls = 0;
        s.schedule([&](float) { ++calls; }, &owner, c.interval, c.repeat, c.delay, false, "k");
        for (int i = 0; i < c.frames; ++i) {
            s.update(0.1f);
        }
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST(SchedulerTest, PausedTargetsWaitAndUnscheduleFromInsideIsSafe) {
    Scheduler s;
    int a = 0, b = 0;
    int other;
    s.schedule([&](float) { ++a; }, &owner, 0.f, false, "a");
    s.schedule(
        [&](float) {
            ++b;
            // Removing itself and a sibling while the frame runs.
            s.unscheduleAllForTarget(&other);
            s.unschedule("a", &owner);
        },
        &other, 0.f, false, "b");
    // With owner paused, b alone runs in the first frame and removes both timers, so resuming
    // owner later has nothing to bring back.
    s.pauseTarget(&owner);
    s.update(0.1f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    s.resumeTarget(&owner);
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(a, 0) << "unscheduled by the other callback";
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(s.isScheduled("a", &owner));
}

TEST(SchedulerTest, UpdatesRunByPriority) {
    Scheduler s;
    std::vector<int> order;
    int t1, t2, t3;
    // Registered out of order on purpose of the check: lower numbers run first, and
    // PRIORITY_SYSTEM comes before 0.
    s.scheduleUpdate([&](float) { order.push_back(2); }, &t1, 5, false);
    s.scheduleUpdate([&](float) { order.push_back(0); }, &t2, Scheduler::PRIORITY_SYSTEM, false);
    s.scheduleUpdate([&](float) { order.push_back(1); }, &t3, 0, false);
    s.update(0.016f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(SchedulerTest, FunctionsQueuedFromOtherThreadsRunOnUpdate) {
    Scheduler s;
    std::vector<int> seen;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&s, &seen, i] {
            for (int j = 0; j < 100; ++j) {
                s.runOnMainThread([&seen, i] { seen.push_back(i); });
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_TRUE(seen.empty()) << "nothing runs until the main thread updates";
    // A step of zero seconds still runs the queued functions, on this thread, so seen needs no
    // lock.
    s.update(0.f);
    EXPECT_EQ(seen.size(), 400u);
}

TEST(SchedulerTest, TimeScaleStretchesTime) {
    Scheduler s;
    int calls = 0;
    s.schedule([&](float) { ++calls; }, &owner, 1.f, false, "t");
    s.setTimeScale(2.f);
    // Half a second at scale 2 counts as a full one, just reaching the interval.
    s.update(0.5f);
    EXPECT_EQ(calls, 1);
}
