// A whole match as a player meets it, on a server of the test's own: the lobby filling its
// seats and counting down, the five steps, the result with its stars and ranking, retry back
// into the lobby; then the server's record holds the play, booked once with its find times,
// also when 30% of the answers are spoiled on the way.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "HostTestSupport.h"
#include "StagePlay.h"
#include "SteeredRun.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Statement.h"

using namespace stageplay;

namespace {

int visibleCount(const rapidjson::Value& scene, const std::string& cls) {
    const auto nodes = findClass(scene, cls);
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(),
                                          [](const auto* n) { return (*n)["visible"].GetBool(); }));
}

// The texts of the labels under the node.
std::vector<std::string> texts(const rapidjson::Value& node) {
    std::vector<std::string> out;
    if (node.HasMember("text") && std::string(node["class"].GetString()) == "Label") {
        out.emplace_back(node["text"].GetString());
    }
    for (const auto& child : node["children"].GetArray()) {
        for (const std::string& t : texts(child)) {
            out.push_back(t);
        }
    }
    return out;
}

// Dumps every half second until `done` holds for the dump; answers the last dump.
template <class Done>
rapidjson::Document waitFor(SteeredRun& run, Done done, int halfSeconds = 60) {
    rapidjson::Document doc;
    for (int i = 0; i < halfSeconds; ++i) {
        doc = parse(run.dump());
        if (doc.IsObject() && done(doc["scene"])) {
            break;
        }
        run.send("wait 0.5");
    }
    return doc;
}

// All four seats of the lobby taken.
bool seated(const rapidjson::Value& scene) {
    const auto lobbies = findClass(scene, "StageStart");
    if (lobbies.size() != 1) {
        return false;
    }
    int named = 0;
    for (const rapidjson::Value* seat : findClass(*lobbies[0], "UserItem")) {
        const std::vector<std::string> names = texts(*seat);
        named += names.size() == 1 && names[0] != "Waiting..." ? 1 : 0;
    }
    return named == 4;
}

struct Booked {
    int started = 0;
    int completed = 0;
    std::string timelist;
};

Booked playsOfStageOne(const std::string& databasePath) {
    server::Database db(databasePath);
    server::Statement st(db,
                         "SELECT completed_at IS NOT NULL, timelist FROM plays WHERE stage = 1 "
                         "AND game_type = 1 ORDER BY id");
    Booked out;
    while (st.step()) {
        ++out.started;
        if (st.intAt(0) != 0) {
            ++out.completed;
            out.timelist = st.textAt(1);
        }
    }
    return out;
}

void playAMatchAndRetry(server::ServerConfig config) {
    StagePlay play(GG_TEST_RESOURCE_DIR);
    ASSERT_TRUE(play.ready()) << "no patch sheet under " << GG_TEST_RESOURCE_DIR;
    TempFolder dir;
    config.cipherKey = GG_DEFAULT_CIPHER_KEY;
    config.databasePath = dir.file("server.sqlite");
    config.seed = 5;
    // The program steps its fixed frames faster than the wall clock, and the server judges
    // find times by its own clock, so this one runs eight times as fast, from a Wednesday
    // noon so that no week ends during the run.
    const auto startedAt = std::chrono::steady_clock::now();
    config.clock = [startedAt] {
        const auto wall = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - startedAt);
        return std::int64_t{1798027200} + 8 * static_cast<std::int64_t>(wall.count());
    };
    server::GameServer gameServer(config);
    std::string error;
    ASSERT_TRUE(gameServer.start(&error)) << error;
    {
        SteeredRun run(dir, {"--server", gameServer.baseUrl()});
        ASSERT_TRUE(run.started());
        rapidjson::Document map = reachMap(run, 120);
        ASSERT_EQ(sceneType(map), 3) << run.errors();
        ASSERT_TRUE(tapFirstStage(run, map));

        // The lobby fills its four seats, then counts down.
        rapidjson::Document lobby = waitFor(run, seated);
        ASSERT_TRUE(seated(lobby["scene"])) << run.errors();
        EXPECT_EQ(sceneType(lobby), 3);
        run.send("wait-until scene 4 30");
        run.send("wait 2");
        // A find a second: as fast as the server believes a person can be.
        EXPECT_EQ(playAllSteps(run, play, 1.0), 25);

        // The result: three stars, the ranking of all four once the play is booked.
        rapidjson::Document result = waitFor(run, [](const rapidjson::Value& scene) {
            return visibleCount(scene, "RankItem") == 4;
        });
        // The stars land within 1.2 s.
        run.send("wait 2");
        result = parse(run.dump());
        const auto results = findClass(result["scene"], "StageComplete");
        ASSERT_EQ(results.size(), 1u) << run.errors();
        EXPECT_EQ(visibleCount(*results[0], "RankItem"), 4);
        int stars = 0;
        for (const rapidjson::Value* sprite : findClass(*results[0], "Sprite")) {
            const int tag = (*sprite)["tag"].GetInt();
            stars += tag >= 30 && tag < 33 && (*sprite)["visible"].GetBool() ? 1 : 0;
        }
        EXPECT_EQ(stars, 3);
        const std::vector<std::string> shown = texts(*results[0]);
        // 25 finds and three stars' bonus: the week's first points.
        EXPECT_NE(std::find(shown.begin(), shown.end(), "55"), shown.end());

        // Retry runs the lobby again, in the stage scene.
        run.send("tap-text Retry");
        run.send("wait 1");
        rapidjson::Document again = waitFor(run, seated);
        EXPECT_EQ(sceneType(again), 4);
        EXPECT_TRUE(seated(again["scene"])) << run.errors();
        EXPECT_TRUE(findClass(again["scene"], "StageComplete").empty());
        EXPECT_EQ(run.finish(), 0) << run.errors();
    }
    gameServer.stop();
    if (config.faults.active()) {
        EXPECT_GT(gameServer.faultsInjected(), 0u) << "the run met no fault at all";
    }
    const Booked booked = playsOfStageOne(config.databasePath);
    EXPECT_EQ(booked.completed, 1);
    EXPECT_GE(booked.started, 1);
    EXPECT_EQ(std::count(booked.timelist.begin(), booked.timelist.end(), ',') + 1, 25)
        << booked.timelist;
}

}  // namespace

TEST(MatchEndToEndTest, AMatchRunsFromTheLobbyToTheResultAndRetryOpensTheLobbyAgain) {
    playAMatchAndRetry({});
}

TEST(MatchEndToEndTest, ThirtyPercentOfAnswersSpoiledStillBookTheMatchOnce) {
    server::ServerConfig config;
    // Lost, late, refused and unreadable answers, each resent by the game. (An expired
    // session sends the player back to the map by design, which would end the match.)
    config.faults.drop = 0.075;
    config.faults.delay = 0.075;
    config.faults.status500 = 0.075;
    config.faults.garbage = 0.075;
    config.faults.delayMs = 300;
    config.faults.seed = 11;
    playAMatchAndRetry(config);
}
