// The game played from the title screen through the server, as a player would: the play
// button connects, the profile and the map load, and the episode scene opens.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "server/GameServer.h"

namespace {

const std::string kPlayScript =
    "wait-until scene 2 20\n"
    "tap-text Play\n"
    "wait-until scene 3 90\n";

int sceneTypeIn(const TempFolder& dir, const std::string& name) {
    rapidjson::Document doc;
    doc.Parse(dir.read(name).c_str());
    return doc.IsObject() && doc.HasMember("sceneType") && doc["sceneType"].IsInt()
               ? doc["sceneType"].GetInt()
               : -1;
}

}  // namespace

TEST(PlayEndToEndTest, PlayOnTheBuiltInServerReachesTheEpisodeScene) {
    TempFolder dir;
    ProgramRun run = runScript(dir, kPlayScript + "dump " + dir.file("episode.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(sceneTypeIn(dir, "episode.json"), 3);
    // The built-in server keeps its players in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir.file("data/local-server.sqlite")));
}

TEST(PlayEndToEndTest, ThirtyPercentOfAnswersFaultyStillReachesTheEpisodeScene) {
    server::ServerConfig config;
    config.cipherKey = GG_DEFAULT_CIPHER_KEY;
    // Faults the game recovers from by itself: lost, late, refused, unreadable and expired
    // answers. (A non-200 status asks the player to restart, by design.)
    config.faults.drop = 0.06;
    config.faults.delay = 0.06;
    config.faults.status500 = 0.06;
    config.faults.garbage = 0.06;
    config.faults.expired = 0.06;
    config.faults.delayMs = 300;
    config.faults.seed = 11;
    server::GameServer gameServer(config);
    std::string error;
    ASSERT_TRUE(gameServer.start(&error)) << error;

    TempFolder dir;
    ProgramRun run = runScript(dir, kPlayScript + "dump " + dir.file("episode.json") + "\n",
                               {"--server", gameServer.baseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(sceneTypeIn(dir, "episode.json"), 3);
    EXPECT_GT(gameServer.faultsInjected(), 0u) << "the run met no fault at all";
    gameServer.stop();
}
