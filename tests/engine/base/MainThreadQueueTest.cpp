/*
 * Posts callbacks from several threads and runs them by draining the queue on the test's own
 * thread. Order is checked within each posting thread, since the order between threads is not
 * fixed.
 */
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::MainThreadQueue;

TEST(MainThreadQueueTest, RunsWhatEveryThreadPostedInEachThreadsOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // t and i are captured by value, as the loops are over when the callback runs.
                // seen needs no lock because only drain writes to it.
                EXPECT_TRUE(queue.post([&seen, t, i] { seen[t].push_back(i); }));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    queue.drain();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) {
            EXPECT_EQ(seen[t][i], i);
        }
    }
}

TEST(MainThreadQueueTest, AClosedQueueDropsWhatWaitsAndRefusesMore) {
    MainThreadQueue queue;
    int runs = 0;
    EXPECT_TRUE(queue.post([&] { ++runs; }));
    queue.close();
    EXPECT_TRUE(queue.isClosed());
    EXPECT_FALSE(queue.post([&] { ++runs; }));
    queue.drain();
    EXPECT_EQ(runs, 0);
}
