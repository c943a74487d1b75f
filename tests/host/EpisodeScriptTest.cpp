// The episode map as a player meets it, in script mode on the built-in server: the marker
// found in a dump of the map is tapped and leads through the lobby to the stage, a stage the
// server has booked shows its stars with the pointer moved on, and the leaderboard button
// shows the player's weekly total as the server keeps it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "SteeredRun.h"
#include "server/Calendar.h"
#include "server/Database.h"
#include "server/ProgressStore.h"
#include "server/Statement.h"
#include "server/WeeklyTournament.h"

namespace {

const std::string kToTheMap =
    "wait-until scene 2 20\n"
    "tap-text Play\n"
    "wait-until scene 3 90\n"
    // The pointer placed; the start-of-visit chain shows a new player the first offer, which
    // the player closes.
    "wait 1.5\n"
    "key back\n"
    "wait 0.5\n";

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

bool holdsText(const rapidjson::Value& node, const std::string& text) {
    if (node.HasMember("text") && node["text"].GetString() == text) {
        return true;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (holdsText(child, text)) {
            return true;
        }
    }
    return false;
}

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    return doc;
}

rapidjson::Document load(const TempFolder& dir, const std::string& name) {
    return parse(dir.read(name));
}

// Where the marker of stage 1 sits on the screen, from a dump of the map.
std::optional<std::pair<float, float>> firstMarker(const rapidjson::Document& dump) {
    if (!dump.IsObject() || !dump.HasMember("scene")) {
        return std::nullopt;
    }
    // Stage s of the city is tagged s on the map.
    const rapidjson::Value* marker = find(dump["scene"], "StageBlock", 1);
    if (!marker) {
        return std::nullopt;
    }
    return std::make_pair((*marker)["bounds"][0].GetFloat(), (*marker)["bounds"][1].GetFloat());
}

// The one player the built-in server knows in this folder.
std::int64_t onlyPlayer(server::Database& db) {
    server::Statement st(db, "SELECT id FROM players");
    return st.step() ? st.int64At(0) : -1;
}

}  // namespace

TEST(EpisodeScriptTest, TheMarkerFoundInADumpOpensTheLobbyAndThenTheStage) {
    TempFolder dir;
    SteeredRun run(dir);
    ASSERT_TRUE(run.started());
    std::istringstream lines(kToTheMap);
    for (std::string line; std::getline(lines, line);) {
        run.send(line);
    }
    const rapidjson::Document map = parse(run.dump());
    ASSERT_TRUE(map.IsObject()) << run.errors();
    ASSERT_EQ(map["sceneType"].GetInt(), 3);
    const auto marker = firstMarker(map);
    ASSERT_TRUE(marker.has_value());
    // A new player's pointer stands on stage 1.
    const rapidjson::Value* pointer = find(map["scene"], "StagePointer", -1);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR((*pointer)["bounds"][0].GetFloat(), marker->first, 0.5f);

    run.send("tap " + std::to_string(marker->first) + " " + std::to_string(marker->second));
    run.send("wait 0.6");
    const rapidjson::Document lobby = parse(run.dump());
    ASSERT_TRUE(lobby.IsObject()) << run.errors();
    EXPECT_NE(find(lobby["scene"], "StageStart", -1), nullptr);
    run.send("wait-until scene 4 60");
    const rapidjson::Document stage = parse(run.dump());
    ASSERT_TRUE(stage.IsObject()) << run.errors();
    EXPECT_EQ(stage["sceneType"].GetInt(), 4);
    EXPECT_EQ(run.finish(), 0) << run.errors();
}

TEST(EpisodeScriptTest, AClearedStageShowsItsStarsAndThePointerOnTheNextStage) {
    TempFolder dir;
    ProgramRun first = runScript(dir, kToTheMap);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    {
        // Stage 1 booked with three stars, as the result leaves it.
        server::Database db(dir.file("data/local-server.sqlite"));
        const std::int64_t player = onlyPlayer(db);
        ASSERT_GT(player, 0);
        server::ProgressStore::bookStage(db, player, 1, 3, 25, true);
        db.exec("UPDATE players SET stage = 1");
    }
    ProgramRun back = runScript(dir, kToTheMap + "dump " + dir.file("after.json") + "\n");
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    const rapidjson::Document after = load(dir, "after.json");
    const rapidjson::Value* block = find(after["scene"], "StageBlock", 1);
    ASSERT_NE(block, nullptr);
    int stars = 0;
    for (const auto& child : (*block)["children"].GetArray()) {
        const int tag = child["tag"].GetInt();
        stars += tag >= 10 && tag < 13 && child["visible"].GetBool() ? 1 : 0;
    }
    EXPECT_EQ(stars, 3);
    const rapidjson::Value* pointer = find(after["scene"], "StagePointer", -1);
    const rapidjson::Value* next = find(after["scene"], "StageBlock", 2);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR((*pointer)["bounds"][0].GetFloat(), (*next)["bounds"][0].GetFloat(), 0.5f);
}

TEST(EpisodeScriptTest, TheLeaderboardShowsThePlayersWeeklyTotal) {
    TempFolder dir;
    ProgramRun first = runScript(dir, kToTheMap);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    {
        // This week's points of the one player, as a booked play leaves them.
        server::Database db(dir.file("data/local-server.sqlite"));
        server::Statement st(db, "SELECT id FROM players");
        ASSERT_TRUE(st.step());
        const std::int64_t week = server::Calendar::weekOf(std::time(nullptr));
        server::WeeklyTournament::addPoints(db, st.int64At(0), week, 55);
    }
    // The start-of-visit chain has run; on a seasonal offer's dates its popup stands over
    // the map and the player closes it first.
    SteeredRun second(dir);
    ASSERT_TRUE(second.started());
    for (const char* line :
         {"wait-until scene 2 20", "tap-text Play", "wait-until scene 3 90", "wait 6"}) {
        second.send(line);
    }
    rapidjson::Document map;
    map.Parse(second.dump().c_str());
    ASSERT_TRUE(map.IsObject()) << second.errors();
    for (const char* offer : {"BlackFridayOffer", "XmasOffer", "ValentineOffer"}) {
        if (find(map["scene"], offer, -1)) {
            second.send("key back");
            second.send("wait 1");
        }
    }
    // The leaderboard button, left of the map.
    second.send("tap 57 413");
    second.send("wait 1.5");
    rapidjson::Document board;
    board.Parse(second.dump().c_str());
    ASSERT_TRUE(board.IsObject()) << second.errors();
    EXPECT_EQ(second.finish(), 0) << second.errors();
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
}
