#include "GameClock.h"

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class GameClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director* d = engine::Director::getInstance();
        d->getOpenGLView()->setFrameSize({640.f, 640.f});
        d->runWithScene(engine::Scene::create());
        d->setFixedDeltaTime(0.1f);
    }
    void TearDown() override { engine::Director::reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->mainLoop(0.001f);
        }
    }
};

// A game stepped faster than real time lives through its own time, and the server sees that.
TEST_F(GameClockTest, CountsTheTimeTheGameLivedThroughNotTheWallClock) {
    GameClock clock;
    const server::Clock::Source source = clock.source();
    const std::int64_t start = clock.now();
    frames(10);  // not started: nothing counted
    EXPECT_EQ(clock.now(), start);
    clock.start();
    frames(1200);  // two minutes of game time in a moment of wall time
    EXPECT_EQ(clock.now() - start, 120);
    EXPECT_EQ(source(), clock.now());
    clock.stop();
    frames(10);
    EXPECT_EQ(clock.now() - start, 120);
}

// A run's time is kept in its data folder; the next run starts no earlier, whatever the file
// holds, and a file it cannot read leaves the wall clock.
TEST_F(GameClockTest, ResumesNoEarlierThanTheTimeAPreviousRunReached) {
    TempFolder dir;
    const std::string file = dir.file("game-clock");
    const std::int64_t wall = server::Clock::systemNow();
    const struct {
        std::string content;
        std::int64_t earliest;
    } cases[] = {
        {std::to_string(wall + 3600), wall + 3600},
        {std::to_string(wall - 3600), wall},
        {"soon", wall},
        {"", wall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        dir.write("game-clock", c.content);
        GameClock clock;
        clock.keepIn(file);
        EXPECT_GE(clock.now(), c.earliest);
        EXPECT_LT(clock.now(), c.earliest + 60);
    }
    GameClock first;
    first.keepIn(dir.file("fresh-clock"));
    first.start();
    frames(6000);  // ten minutes of game time
    first.stop();
    GameClock next;
    next.keepIn(dir.file("fresh-clock"));
    EXPECT_GE(next.now(), first.now());
}

}  // namespace
