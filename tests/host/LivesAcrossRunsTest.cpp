// The lives a player sees come back on the map are there when the game starts again: the
// built-in server of an unpaced run judges by the time the game lived through, and the next
// run's server must not fall back behind it.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "MapPopups.h"
#include "PlayThroughSteps.h"
#include "StagePlay.h"
#include "SteeredRun.h"

using namespace stageplay;
using namespace playthrough;

TEST(LivesAcrossRunsTest, LivesRefilledOnTheMapAreThereAfterARestart) {
    TempFolder dir;
    StageSheets sheets(dir);
    int refilled = -1;
    {
        SteeredRun run(dir, {"--unpaced"});
        ASSERT_TRUE(run.started());
        rapidjson::Document map = reachMap(run, 90);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
        StagePlay play(sheets.forStage(1));
        ASSERT_TRUE(play.ready());
        ASSERT_EQ(winStage(run, map, play, 1), 25) << run.errors();
        // A lost match keeps the three lives its lobby took.
        ASSERT_TRUE(loseStage(run, map, 2)) << run.errors();
        EXPECT_EQ(livesShown(map), 17);
        // They come back one every three minutes.
        run.send("wait 600");
        refilled = livesShown(parse(run.dump()));
        EXPECT_EQ(refilled, 20);
        EXPECT_EQ(run.finish(), 0) << run.errors();
    }
    SteeredRun again(dir, {"--unpaced"});
    ASSERT_TRUE(again.started());
    const rapidjson::Document map = reachMap(again, 90);
    ASSERT_EQ(sceneType(map), 3) << again.errors();
    EXPECT_EQ(livesShown(map), refilled);
    EXPECT_EQ(again.finish(), 0) << again.errors();
}
