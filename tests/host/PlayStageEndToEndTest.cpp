// A stage played from the title screen as a player would: Play, the map, stage 1's marker,
// then every difference of all five steps touched on one of its drawn pixels, the result,
// back to the map. The test reads each dump and decides where to touch from the generated patch
// sheet.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"

using namespace stageplay;

TEST(PlayStageEndToEndTest, StageOneIsPlayedToTheEndByTouchingEveryDifference) {
    StagePlay play(GG_TEST_RESOURCE_DIR);
    ASSERT_TRUE(play.ready()) << "no patch sheet under " << GG_TEST_RESOURCE_DIR;
    TempFolder dir;
    SteeredRun run(dir);
    ASSERT_TRUE(run.started());
    run.send("wait-until scene 2 20");
    run.send("tap-text Play");
    run.send("wait-until scene 3 90");
    run.send("wait 2");
    rapidjson::Document map = clearMapPopups(run);
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    ASSERT_TRUE(tapFirstStage(run, map));
    // Through the match lobby.
    run.send("wait-until scene 4 30");
    run.send("wait 2");

    const int found = playAllSteps(run, play);
    EXPECT_EQ(found, 25);
    // The result books the play; its main button leads back to the map.
    run.send("wait-until text Good! 40");
    run.send("wait 2");
    run.send("tap-text Good!");
    run.send("wait-until scene 3 30");
    rapidjson::Document back = parse(run.dump());
    EXPECT_EQ(sceneType(back), 3) << run.errors();
    EXPECT_EQ(run.finish(), 0) << run.errors();
}
