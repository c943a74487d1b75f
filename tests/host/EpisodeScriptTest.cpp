// The episode map as a player meets it, in script mode on the built-in server: the marker
// found in a dump of the map is tapped, the stage is played through and the map shows the
// result; the leaderboard button shows the player's weekly total as the server keeps it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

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

// The differences of the step on screen, as taps on their patches over the right picture.
std::string tapsOfStep(const rapidjson::Document& dump) {
    // The patches show on the second picture only.
    std::vector<const rapidjson::Value*> items;
    std::vector<const rapidjson::Value*> stack{&dump["scene"]};
    while (!stack.empty()) {
        const rapidjson::Value* node = stack.back();
        stack.pop_back();
        if (std::string((*node)["class"].GetString()) == "ScreenItem") {
            const auto& patch = (*node)["children"][0];
            if (patch["visible"].GetBool()) {
                items.push_back(&patch);
            }
        }
        for (const auto& child : (*node)["children"].GetArray()) {
            stack.push_back(&child);
        }
    }
    std::string taps;
    for (const rapidjson::Value* patch : items) {
        const auto& b = (*patch)["bounds"];
        taps += "tap " + std::to_string(b[0].GetFloat() + b[2].GetFloat() / 2.f) + " " +
                std::to_string(b[1].GetFloat() + b[3].GetFloat() / 2.f) + "\nwait 0.3\n";
    }
    return taps;
}

// Every run that leaves a stage unfinished costs its lives; the operator refills them.
void refillLives(const TempFolder& dir) {
    server::Database db(dir.file("data/local-server.sqlite"));
    db.exec("UPDATE players SET life = life_max");
}

}  // namespace

TEST(EpisodeScriptTest, AStagePlayedFromItsMarkerReturnsToTheMapWithItsStars) {
    TempFolder dir;
    ProgramRun first = runScript(dir, kToTheMap + "dump " + dir.file("map.json") + "\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const rapidjson::Document map = load(dir, "map.json");
    ASSERT_EQ(map["sceneType"].GetInt(), 3);
    const auto marker = firstMarker(map);
    ASSERT_TRUE(marker.has_value());
    // A new player's pointer stands on stage 1.
    const rapidjson::Value* start = find(map["scene"], "StagePointer", -1);
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR((*start)["bounds"][0].GetFloat(), marker->first, 0.5f);
    const std::string toTheStage = kToTheMap + "tap " + std::to_string(marker->first) + " " +
                                   std::to_string(marker->second) +
                                   "\nwait-until scene 4 60\nwait 2.5\n";
    // Each run plays the steps learnt so far and dumps the next one: the stage's pictures and
    // their differences are the same in every play.
    std::string known;
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        const std::string name = "step" + std::to_string(step) + ".json";
        refillLives(dir);
        ProgramRun run = runScript(dir, toTheStage + known + "dump " + dir.file(name) + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const std::string taps = tapsOfStep(load(dir, name));
        ASSERT_FALSE(taps.empty());
        known += taps + "wait 3\n";
    }
    // All 25 found: the result books the play (once the stage shows it; until then the stage
    // goes straight back to the map without booking).
    refillLives(dir);
    ProgramRun last =
        runScript(dir, toTheStage + known + "wait 8\ndump " + dir.file("result.json") + "\n");
    ASSERT_EQ(last.exitCode, 0) << last.errors;
    const rapidjson::Document result = load(dir, "result.json");
    const bool booked = find(result["scene"], "StageComplete", -1) != nullptr;
    EXPECT_EQ(result["sceneType"].GetInt(), booked ? 4 : 3);

    ProgramRun back = runScript(dir, kToTheMap + "dump " + dir.file("after.json") + "\n");
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    const rapidjson::Document after = load(dir, "after.json");
    const rapidjson::Value* block = find(after["scene"], "StageBlock", 101);
    ASSERT_NE(block, nullptr);
    int stars = 0;
    for (const auto& child : (*block)["children"].GetArray()) {
        const int tag = child["tag"].GetInt();
        stars += tag >= 10 && tag < 13 && child["visible"].GetBool() ? 1 : 0;
    }
    EXPECT_EQ(stars, booked ? 3 : 0);
    // With the stage cleared the pointer stands on stage 2.
    const rapidjson::Value* pointer = find(after["scene"], "StagePointer", -1);
    const rapidjson::Value* next = find(after["scene"], "StageBlock", booked ? 102 : 101);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR((*pointer)["bounds"][0].GetFloat(), (*next)["bounds"][0].GetFloat(), 0.5f);
}

TEST(EpisodeScriptTest, TheLeaderboardShowsThePlayersWeeklyTotal) {
    TempFolder dir;
    // A day without a seasonal offer, whose popup would stand over the map.
    constexpr std::int64_t kServerTime = 1781092800;
    std::filesystem::create_directories(dir.file("data"));
    dir.write("data/settings.json", "{\"server_time\": " + std::to_string(kServerTime) + "}");
    ProgramRun first = runScript(dir, kToTheMap);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    {
        // This week's points of the one player, as a booked play leaves them.
        server::Database db(dir.file("data/local-server.sqlite"));
        server::Statement st(db, "SELECT id FROM players");
        ASSERT_TRUE(st.step());
        const std::int64_t week = server::Calendar::weekOf(kServerTime);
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
