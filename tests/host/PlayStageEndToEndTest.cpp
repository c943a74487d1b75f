// A stage played from the title screen as a player would: Play, the map, stage 1's marker,
// the match lobby, every difference of all five steps touched on one of its drawn pixels, the
// result (booked), back to the map. The test reads each dump and decides where to touch from the
// generated patch sheet.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "server/Database.h"
#include "server/Statement.h"

using namespace stageplay;

TEST(PlayStageEndToEndTest, StageOneIsPlayedToTheEndByTouchingEveryDifference) {
    StagePlay play(GG_TEST_RESOURCE_DIR);
    ASSERT_TRUE(play.ready()) << "no patch sheet under " << GG_TEST_RESOURCE_DIR;
    TempFolder dir;
    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    rapidjson::Document map = reachMap(run, 90);
    ASSERT_EQ(sceneType(map), 3) << run.errors();

    ASSERT_TRUE(tapFirstStage(run, map));
    // Through the match lobby.
    run.send("wait-until scene 4 30");
    run.send("wait 2");

    // A player's pace: the server books no more than a few finds a second.
    const int found = playAllSteps(run, play, 1.0);
    EXPECT_EQ(found, 25);
    // The result books the play; its main button leads back to the map.
    run.send("wait-until text Good! 40");
    run.send("wait 2");
    run.send("tap-text Good!");
    run.send("wait-until scene 3 30");
    rapidjson::Document back = parse(run.dump());
    EXPECT_EQ(sceneType(back), 3) << run.errors();
    EXPECT_EQ(run.finish(), 0) << run.errors();
    // The built-in server booked all 25 finds.
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement st(db, "SELECT best_score, star FROM stage_records WHERE stage = 1");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.intAt(0), 25);
    EXPECT_EQ(st.intAt(1), 3);
}
