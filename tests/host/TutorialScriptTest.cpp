// The first stage's guide as a new player meets it, in script mode on the built-in server:
// on the map it leads to stage 1's marker, on the stage it waits for its two buttons; once
// stage 1 is booked, a restart on the same data folder shows it neither on the map nor on a
// replay of the stage.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "server/Database.h"
#include "server/Statement.h"

using namespace stageplay;

namespace {

bool hasGuide(const rapidjson::Document& dump) {
    return dump.IsObject() && !findClass(dump["scene"], "GameTutorial").empty();
}

}  // namespace

TEST(TutorialScriptTest, ANewPlayerIsGuidedThroughStageOneOnceAndNeverAgainAfterARestart) {
    StagePlay play(GG_TEST_RESOURCE_DIR);
    ASSERT_TRUE(play.ready()) << "no patch sheet under " << GG_TEST_RESOURCE_DIR;
    TempFolder dir;
    {
        SteeredRun run(dir, {"--unpaced"});
        ASSERT_TRUE(run.started());
        rapidjson::Document map = reachMap(run, 90);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
        ASSERT_TRUE(hasGuide(map)) << "no guide on a new player's map";
        // The touch on the marker goes through the guide's hole to the lobby.
        ASSERT_TRUE(tapFirstStage(run, map));
        run.send("wait 1");
        const rapidjson::Document lobby = parse(run.dump());
        EXPECT_FALSE(hasGuide(lobby));
        EXPECT_FALSE(findClass(lobby["scene"], "StageStart").empty());
        run.send("wait-until scene 4 30");
        run.send("wait 2");
        rapidjson::Document stage = parse(run.dump());
        ASSERT_TRUE(hasGuide(stage)) << "no guide on the first stage";
        // Touches on the pictures find nothing while it is up.
        const std::vector<Spot> spots = play.spots(stage["scene"], 1);
        ASSERT_FALSE(spots.empty());
        run.send("tap " + std::to_string(spots[0].x) + " " + std::to_string(spots[0].y));
        run.send("wait 1");
        stage = parse(run.dump());
        EXPECT_EQ(play.spots(stage["scene"], 1).size(), spots.size());
        // OK, then Go, then the whole stage.
        EXPECT_EQ(playAllSteps(run, play, 1.0), 25);
        run.send("wait-until text Good! 40");
        run.send("wait 2");
        run.send("tap-text Good!");
        run.send("wait-until scene 3 30");
        run.send("wait 3");
        EXPECT_FALSE(hasGuide(parse(run.dump())));
        EXPECT_EQ(run.finish(), 0) << run.errors();
    }
    {
        server::Database db(dir.file("data/local-server.sqlite"));
        server::Statement progress(db, "SELECT stage FROM players");
        ASSERT_TRUE(progress.step());
        ASSERT_GE(progress.intAt(0), 1);
    }
    SteeredRun again(dir, {"--unpaced"});
    ASSERT_TRUE(again.started());
    rapidjson::Document map = reachMap(again, 90);
    ASSERT_EQ(sceneType(map), 3) << again.errors();
    EXPECT_FALSE(hasGuide(map));
    ASSERT_TRUE(tapFirstStage(again, map));
    again.send("wait-until scene 4 30");
    again.send("wait 3");
    const rapidjson::Document stage = parse(again.dump());
    ASSERT_EQ(sceneType(stage), 4) << again.errors();
    EXPECT_FALSE(hasGuide(stage));
    // Play runs at once: a touched difference is found.
    const std::vector<Spot> spots = play.spots(stage["scene"], 1);
    ASSERT_FALSE(spots.empty());
    again.send("tap " + std::to_string(spots[0].x) + " " + std::to_string(spots[0].y));
    again.send("wait 1");
    EXPECT_EQ(play.spots(parse(again.dump())["scene"], 1).size(), spots.size() - 1);
    EXPECT_EQ(again.finish(), 0) << again.errors();
}
