// The episode map as a player meets it, in script mode on the built-in server: the marker
// found in a dump of the map is tapped and opens the stage, and the leaderboard button shows
// the player's weekly total as the server keeps it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ctime>
#include <optional>
#include <string>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "server/Calendar.h"
#include "server/Database.h"
#include "server/Statement.h"
#include "server/WeeklyTournament.h"

namespace {

const std::string kToTheMap =
    "wait-until scene 2 20\n"
    "tap-text Play\n"
    "wait-until scene 3 90\n"
    // The pointer placed and the start-of-visit chain run.
    "wait 1.5\n";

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

rapidjson::Document load(const TempFolder& dir, const std::string& name) {
    rapidjson::Document doc;
    doc.Parse(dir.read(name).c_str());
    return doc;
}

// Where the marker of stage 1 sits on the screen, from a dump of the map.
std::optional<std::pair<float, float>> firstMarker(const rapidjson::Document& dump) {
    if (!dump.IsObject() || !dump.HasMember("scene")) {
        return std::nullopt;
    }
    // Stage s of the city is tagged 100 + s on the map.
    const rapidjson::Value* marker = find(dump["scene"], "StageBlock", 101);
    if (!marker) {
        return std::nullopt;
    }
    return std::make_pair((*marker)["bounds"][0].GetFloat(), (*marker)["bounds"][1].GetFloat());
}

}  // namespace

TEST(EpisodeScriptTest, TheFirstMarkerFoundInADumpOpensItsStage) {
    TempFolder dir;
    ProgramRun first = runScript(dir, kToTheMap + "dump " + dir.file("map.json") + "\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const rapidjson::Document map = load(dir, "map.json");
    ASSERT_EQ(map["sceneType"].GetInt(), 3);
    const auto marker = firstMarker(map);
    ASSERT_TRUE(marker.has_value());
    // A new player's pointer stands on stage 1.
    const rapidjson::Value* pointer = find(map["scene"], "StagePointer", -1);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR((*pointer)["bounds"][0].GetFloat(), marker->first, 0.5f);

    // The same player comes back to the map and taps the marker.
    const std::string tap =
        "tap " + std::to_string(marker->first) + " " + std::to_string(marker->second) + "\n";
    ProgramRun second = runScript(
        dir, kToTheMap + tap + "wait-until scene 4 60\n" + "dump " + dir.file("stage.json") + "\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(load(dir, "stage.json")["sceneType"].GetInt(), 4);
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
    // The leaderboard button, left of the map.
    ProgramRun second =
        runScript(dir, kToTheMap + "tap 57 413\nwait 1.5\ndump " + dir.file("board.json") + "\n");
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    const rapidjson::Document board = load(dir, "board.json");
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
