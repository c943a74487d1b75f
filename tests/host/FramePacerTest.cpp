// Pacing frames to real time, and the unpaced mode that runs a fixed step as fast as it can.
#include "FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "CommandLine.h"
#include "HostTestSupport.h"
#include "ScriptRun.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(FramePacerTest, PacedFramesWaitOutTheirInterval) {
    FramePacer pacer(0.02);
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) {
        pacer.wait();
    }
    EXPECT_GE(secondsSince(start), 0.1);
}

TEST(FramePacerTest, UnpacedFramesWaitOnlyWhileAnAnswerIsAwaited) {
    // An hour-long interval: a frame that waited for it would never end.
    FramePacer pacer(3600.0);
    pacer.setUnpaced(true);
    for (int i = 0; i < 1000; ++i) {
        pacer.wait();
    }
    pacer.setInterval(0.02);
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) {
        pacer.wait(true);
    }
    EXPECT_GE(secondsSince(start), 0.1);
    pacer.setInterval(3600.0);
    pacer.wait(false);
}

TEST(FramePacerTest, UnpacedImpliesTheFrameIntervalAsFixedStep) {
    struct Case {
        std::vector<std::string> args;
        float fixed;
    };
    for (const Case& c :
         {Case{{"--unpaced"}, 1.f / 60.f}, Case{{"--unpaced", "--fixed-dt", "0.1"}, 0.1f},
          Case{{"--fixed-dt", "0.1", "--unpaced"}, 0.1f}}) {
        std::string error;
        auto cl = CommandLine::parse(c.args, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_TRUE(cl->unpaced);
        EXPECT_FLOAT_EQ(cl->fixedDeltaTime, c.fixed);
    }
    std::string error;
    auto paced = CommandLine::parse({"--fixed-dt", "0.1"}, error);
    ASSERT_TRUE(paced);
    EXPECT_FALSE(paced->unpaced);
}

// Ten minutes of game time on the title screen, against the embedded server: paced it would
// outlast the run's two-minute limit many times over.
TEST(FramePacerTest, AnUnpacedScriptLivesThroughLongWaitsAtOnce) {
    TempFolder dir;
    ProgramRun run = runScript(dir,
                               "wait-until scene 2 20\n"
                               "wait 600\n"
                               "tap-text Play\n"
                               "wait-until scene 3 60\n",
                               {"--unpaced"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
