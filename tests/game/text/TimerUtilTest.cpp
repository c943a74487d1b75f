/*
 * Checks how TimerUtil counts whole seconds as the director's frames go by, and when it holds the
 * count. The fixture shows an episode scene and pushes frames of a chosen length through the
 * director's main loop; the effect is read from the life seconds in UserInfo and from the timer's
 * own counters. The timer is reset before each test, the stage mode and the singletons after it,
 * so that no count carries over.
 */
#include "text/TimerUtil.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "stage/StageMain.h"

namespace {

class TimerUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        timer = TimerUtil::getInstance();
        timer->initTimer();
        GameManager::getInstance()->changeScene(engine::Scene::create(), SCENE_EPISODE);
    }
    void TearDown() override {
        StageMain::m_GameMode = StageMain::GAME_MODE_IDLE;
        GameManager::destroyInstance();
        UserInfo::destroyInstance();
        engine::Director::reset();
    }
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }
    int lifeSeconds() const { return UserInfo::getInstance()->getLifeSeconds(); }

    TimerUtil* timer = nullptr;
};

TEST_F(TimerUtilTest, TicksOncePerWholeSecond) {
    int before = lifeSeconds();
    // 59 frames of 1/60 s stay just under one second; two more make 61/60 s, past the boundary by
    // a frame, so rounding in the summed floats cannot decide the result.
    frames(59);
    EXPECT_EQ(lifeSeconds(), before);
    frames(2);
    EXPECT_EQ(lifeSeconds(), before + 1);
    EXPECT_EQ(timer->getLastSecond(), 1);
    frames(60);
    EXPECT_EQ(lifeSeconds(), before + 2);
}

TEST_F(TimerUtilTest, ALongFrameCountsOneTick) {
    int before = lifeSeconds();
    // Raises the frame cap so that the 2.5 s step arrives whole: the timer then stands at second 2
    // but has ticked once, not twice.
    engine::Director::getInstance()->setMaxDeltaTime(5.f);
    frames(1, 2.5f);
    EXPECT_EQ(lifeSeconds(), before + 1);
    EXPECT_EQ(timer->getLastSecond(), 2);
    // The next whole second (3) comes after only 0.5 s more.
    frames(1, 0.5f);
    EXPECT_EQ(lifeSeconds(), before + 2);
}

TEST_F(TimerUtilTest, PausedStageHoldsTheCountdowns) {
    GameManager::getInstance()->changeScene(engine::Scene::create(), SCENE_STAGE);
    int before = lifeSeconds();
    for (int mode : {StageMain::GAME_MODE_IDLE, StageMain::GAME_MODE_PAUSE,
                     StageMain::GAME_MODE_LOCK, StageMain::GAME_MODE_END}) {
        StageMain::m_GameMode = mode;
        frames(90);
        EXPECT_EQ(lifeSeconds(), before) << "mode " << mode;
    }
    StageMain::m_GameMode = StageMain::GAME_MODE_PLAY;
    // The four held modes took 1.5 s each; once play starts only one tick follows, so the held
    // seconds are not made up one by one.
    frames(61);
    EXPECT_EQ(lifeSeconds(), before + 1);
}

TEST_F(TimerUtilTest, ForegroundResetsTheCounters) {
    frames(90);
    EXPECT_EQ(timer->getLastSecond(), 1);
    // Drops the half second left over from 1.5 s; if it were kept, the next 30 frames would reach
    // second 2.
    timer->updateTimer();
    EXPECT_EQ(timer->getLastSecond(), 0);
    EXPECT_EQ(timer->getElapsedSeconds(), 0.0);
    int before = lifeSeconds();
    frames(30);  // 0.5 s: no whole second yet since the reset
    EXPECT_EQ(lifeSeconds(), before);
}

TEST_F(TimerUtilTest, ClocksFollowTheWallClock) {
    using namespace std::chrono;
    auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Both sides are in milliseconds here, while getCurrentTime counts seconds; the margins allow
    // for time passing between the two readings.
    EXPECT_NEAR(static_cast<double>(timer->getMicroTimer()), static_cast<double>(now), 1000.0);
    EXPECT_NEAR(static_cast<double>(timer->getCurrentTime()), static_cast<double>(now / 1000), 2.0);
    std::int64_t t0 = timer->getMicroTimer() - 250;
    EXPECT_GE(timer->getMicroTimerDiff(t0), 250);
}

}  // namespace
