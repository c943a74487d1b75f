// The episode map as a player meets it, in script mode on the built-in server: stage 1's
// marker found in a dump leads through the lobby to the stage, and once the stage is played
// and booked the map shows its stars with the pointer walked on to stage 2; the leaderboard
// button shows the player's weekly total as the server keeps it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ctime>
#include <string>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "episode/StageBlock.h"
#include "server/Calendar.h"
#include "server/Database.h"
#include "server/Statement.h"
#include "server/WeeklyTournament.h"

namespace {

using stageplay::holdsText;

const rapidjson::Value* find(const rapidjson::Value& node, const std::string& cls, int tag) {
    if (node["class"].GetString() == cls && (tag < 0 || node["tag"].GetInt() == tag)) {
        return &node;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = find(child, cls, tag)) {
            return found;
        }
    }
    return nullptr;
}

// The stars shown on a stage marker of a dump.
int starsOn(const rapidjson::Value& block) {
    int stars = 0;
    for (const auto& child : block["children"].GetArray()) {
        const int tag = child["tag"].GetInt();
        stars += tag >= StageBlock::TAG_FIRST_STAR && tag < StageBlock::TAG_FIRST_STAR + 3 &&
                         child["visible"].GetBool()
                     ? 1
                     : 0;
    }
    return stars;
}

}  // namespace

TEST(EpisodeScriptTest, AStagePlayedFromItsMarkerReturnsToTheMapWithItsStars) {
    stageplay::StagePlay play(GG_TEST_RESOURCE_DIR);
    ASSERT_TRUE(play.ready()) << "no patch sheet under " << GG_TEST_RESOURCE_DIR;
    TempFolder dir;
    SteeredRun run(dir, {"--unpaced"});
    ASSERT_TRUE(run.started());
    const rapidjson::Document map = stageplay::reachMap(run, 90);
    ASSERT_EQ(stageplay::sceneType(map), 3) << run.errors();
    const rapidjson::Value* first = find(map["scene"], "StageBlock", 1);
    const rapidjson::Value* pointer = find(map["scene"], "StagePointer", -1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(pointer, nullptr);
    // A new player's pointer stands on stage 1, which has no star yet.
    EXPECT_NEAR((*pointer)["bounds"][0].GetFloat(), (*first)["bounds"][0].GetFloat(), 0.5f);
    EXPECT_EQ(starsOn(*first), 0);

    ASSERT_TRUE(stageplay::tapFirstStage(run, map));
    run.send("wait 0.6");
    const rapidjson::Document lobby = stageplay::parse(run.dump());
    ASSERT_TRUE(lobby.IsObject()) << run.errors();
    EXPECT_NE(find(lobby["scene"], "StageStart", -1), nullptr);
    run.send("wait-until scene 4 30");
    run.send("wait 2");
    EXPECT_EQ(stageplay::playAllSteps(run, play, 1.0), 25);
    run.send("wait-until text Good! 40");
    run.send("wait 2");
    run.send("tap-text Good!");
    run.send("wait-until scene 3 30");
    // The pointer hops on and the improved marker reveals its stars.
    run.send("wait 2.5");
    const rapidjson::Document back = stageplay::parse(run.dump());
    ASSERT_EQ(stageplay::sceneType(back), 3) << run.errors();
    EXPECT_EQ(run.finish(), 0) << run.errors();

    // The marker shows what the server booked, and the pointer stands on the next open stage.
    server::Database db(dir.file("data/local-server.sqlite"));
    server::Statement record(db, "SELECT star FROM stage_records WHERE stage = 1");
    const int booked = record.step() ? record.intAt(0) : 0;
    server::Statement progress(db, "SELECT stage FROM players");
    ASSERT_TRUE(progress.step());
    const int open = progress.intAt(0) + 1;
    const rapidjson::Value* cleared = find(back["scene"], "StageBlock", 1);
    const rapidjson::Value* next = find(back["scene"], "StageBlock", open);
    const rapidjson::Value* walked = find(back["scene"], "StagePointer", -1);
    ASSERT_NE(cleared, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(walked, nullptr);
    EXPECT_EQ(starsOn(*cleared), booked);
    EXPECT_NEAR((*walked)["bounds"][0].GetFloat(), (*next)["bounds"][0].GetFloat(), 0.5f);
}

TEST(EpisodeScriptTest, TheLeaderboardShowsThePlayersWeeklyTotal) {
    TempFolder dir;
    {
        SteeredRun first(dir, {"--unpaced"});
        ASSERT_TRUE(first.started());
        ASSERT_EQ(stageplay::sceneType(stageplay::reachMap(first, 90)), 3) << first.errors();
        ASSERT_EQ(first.finish(), 0) << first.errors();
    }
    {
        // This week's points of the one player, as a booked play leaves them.
        server::Database db(dir.file("data/local-server.sqlite"));
        server::Statement st(db, "SELECT id FROM players");
        ASSERT_TRUE(st.step());
        const std::int64_t week = server::Calendar::weekOf(std::time(nullptr));
        server::WeeklyTournament::addPoints(db, st.int64At(0), week, 55);
    }
    SteeredRun second(dir, {"--unpaced"});
    ASSERT_TRUE(second.started());
    const rapidjson::Document map = stageplay::reachMap(second, 90);
    ASSERT_EQ(stageplay::sceneType(map), 3) << second.errors();
    stageplay::passMapGuide(second, map);
    // The leaderboard button, left of the map.
    second.send("tap 57 413");
    second.send("wait 1.5");
    const rapidjson::Document board = stageplay::parse(second.dump());
    ASSERT_TRUE(board.IsObject()) << second.errors();
    const rapidjson::Value* panel = find(board["scene"], "LeaderBoard", -1);
    ASSERT_NE(panel, nullptr);
    // The column has slid in at the right edge: its own entry and its one ranking row hold
    // the player's 55 points.
    const rapidjson::Value* row = find(*panel, "LeaderBoardItem", 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(holdsText(*row, "55"));
    EXPECT_TRUE(holdsText(*panel, "55"));
    const rapidjson::Value* column = nullptr;
    for (const auto& child : (*panel)["children"].GetArray()) {
        if (std::string(child["class"].GetString()) == "Node") {
            column = &child;
        }
    }
    ASSERT_NE(column, nullptr);
    EXPECT_FLOAT_EQ((*column)["position"][0].GetFloat(), 1136.f - 320.f);
    EXPECT_EQ(second.finish(), 0) << second.errors();
}
