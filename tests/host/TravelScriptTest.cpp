// A player travels to the second city in script mode: the ticket, the departure, city 2's
// pack downloaded through its popup on arrival, the passport with both cities, and a city 2
// stage played from that pack. The profile's stars come from the server's start option.

#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "server/GameServer.h"

namespace fs = std::filesystem;

namespace {

// Wednesday 2024-03-06 12:00 UTC.
constexpr std::int64_t kQuietDay = 1709726400;

// The screen is 1136 x 640 design units, the popups' 960 x 640 frame centred in it; taps are
// from the bottom-left corner.
std::string travelScript(const TempFolder& dir) {
    const auto out = [&](const char* name) { return dir.file(name); };
    return "wait-until scene 2 20\n"
           "wait 0.5\n"
           "tap-text Play\n"
           "wait-until scene 3 60\n"
           "wait 3\n"
           // The first-purchase offer of a new player's visit, closed.
           "wait-until text A special pack for your first purchase! 90\n"
           "wait 0.6\n"
           "tap 822 496\n"
           "wait 1\n"
           // A player whose hint is still locked gets it, and is then offered an avatar; this
           // one keeps its own.
           "wait-until text Accept 30\n"
           "wait 0.6\n"
           "tap-text Accept\n"
           "wait-until text Pick your avatar. 30\n"
           "wait 0.6\n"
           "key back\n"
           "wait 1\n"
           // The plane at the open airport.
           "tap 825 135\n"
           "wait-until text Ticket 90\n"
           "wait 0.6\n"
           "dump " +
           out("ticket.json") +
           "\n"
           "tap-text Free\n"
           "wait-until text Oh yeah! 90\n"
           "wait 1.5\n"
           "dump " +
           out("departure.json") +
           "\n"
           "tap-text Oh yeah!\n"
           // The flight lands in city 2, whose pictures are not on the device yet. Now that
           // hints are open the day's stamp comes first, and then the nickname a player still
           // called "Me" is asked for; this one keeps it.
           "wait-until text Great! 90\n"
           "wait 0.6\n"
           "tap-text Great!\n"
           "wait-until text Enter your nickname. 30\n"
           "wait 0.6\n"
           "key back\n"
           "wait-until text Download the pictures of this city to play. 90\n"
           "wait 0.6\n"
           "tap 568 171\n"
           "wait 0.05\n"
           "dump " +
           out("downloading.json") +
           "\n"
           "wait 5\n"
           // The passport button, then its left arrow.
           "tap 55 64\n"
           "wait-until text Landmarks in San Francisco 90\n"
           "wait 0.6\n"
           "dump " +
           out("passport2.json") +
           "\n"
           "tap 484 249\n"
           "wait-until text Landmarks in New York 90\n"
           "dump " +
           out("passport1.json") +
           "\n"
           "tap 959 551\n"
           "wait 0.6\n"
           // Stage 21's marker.
           "tap 510 100\n"
           "wait-until scene 4 60\n"
           "wait 1\n"
           "dump " +
           out("stage.json") + "\n";
}

rapidjson::Document readDump(const TempFolder& dir, const std::string& name) {
    rapidjson::Document doc;
    doc.Parse(dir.read(name).c_str());
    return doc;
}

// Whether some node in the dump satisfies `match`.
bool anyNode(const rapidjson::Value& node,
             const std::function<bool(const rapidjson::Value&)>& match) {
    if (!node.IsObject()) {
        return false;
    }
    if (match(node)) {
        return true;
    }
    if (node.HasMember("children") && node["children"].IsArray()) {
        for (const auto& child : node["children"].GetArray()) {
            if (anyNode(child, match)) {
                return true;
            }
        }
    }
    return false;
}

bool hasText(const rapidjson::Document& dump, const std::string& text) {
    return dump.IsObject() && dump.HasMember("scene") &&
           anyNode(dump["scene"], [&](const rapidjson::Value& n) {
               return n.HasMember("text") && n["text"].IsString() && n["text"].GetString() == text;
           });
}

bool hasClass(const rapidjson::Document& dump, const std::string& name) {
    return dump.IsObject() && dump.HasMember("scene") &&
           anyNode(dump["scene"], [&](const rapidjson::Value& n) {
               return n.HasMember("class") && n["class"].IsString() &&
                      n["class"].GetString() == name;
           });
}

}  // namespace

TEST(TravelScriptTest, ATicketToTheSecondCityItsPackAndAStagePlayedFromIt) {
    server::ServerConfig config;
    config.cipherKey = GG_DEFAULT_CIPHER_KEY;
    config.contentDir = GG_TEST_CONTENT_DIR;
    config.startProgress = server::StartProgress{20, 3};
    // A day without a seasonal offer, so the visit opens on the map itself.
    config.clock = [start = std::chrono::steady_clock::now()] {
        return kQuietDay + std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
    };
    server::GameServer gameServer(config);
    std::string error;
    ASSERT_TRUE(gameServer.start(&error)) << error;

    TempFolder dir;
    ProgramRun run = runScript(dir, travelScript(dir), {"--server", gameServer.baseUrl()});
    gameServer.stop();
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_TRUE(hasClass(readDump(dir, "ticket.json"), "Ticketing"));
    EXPECT_TRUE(hasText(readDump(dir, "ticket.json"), "Stars earned (60/60)"));
    EXPECT_TRUE(hasClass(readDump(dir, "departure.json"), "Departure"));
    EXPECT_TRUE(hasClass(readDump(dir, "passport2.json"), "PassPort"));
    EXPECT_TRUE(hasText(readDump(dir, "passport1.json"), "Landmarks in New York"));
    EXPECT_TRUE(hasClass(readDump(dir, "downloading.json"), "DownloadPopup"));

    // The stage scene of stage 21, whose pictures exist only in the downloaded pack.
    const rapidjson::Document stage = readDump(dir, "stage.json");
    ASSERT_TRUE(stage.IsObject());
    EXPECT_EQ(stage["sceneType"].GetInt(), 4);
    EXPECT_TRUE(hasText(stage, "Stage 21"));
    EXPECT_TRUE(fs::exists(dir.file("data/episode/0006/002/0021/spot.plist")));
    EXPECT_TRUE(fs::exists(dir.file("data/episode/0006/002/0021/bg_01.jpg")));
    EXPECT_FALSE(fs::exists(fs::path(GG_TEST_RESOURCE_DIR) / "images/stageimg/002"));
}

TEST(TravelScriptTest, TheContentServerServesEveryCitysPackFromTheAssetKitOutput) {
    server::ServerConfig config;
    config.cipherKey = GG_DEFAULT_CIPHER_KEY;
    config.contentDir = GG_TEST_CONTENT_DIR;
    server::GameServer gameServer(config);
    std::string error;
    ASSERT_TRUE(gameServer.start(&error)) << error;
    httplib::Client http("127.0.0.1", gameServer.port());
    const auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const fs::path folder = fs::path(GG_TEST_CONTENT_DIR) / "mobile" / "0006";
    std::vector<std::string> names = {"version.txt"};
    for (int city = 2; city <= 24; ++city) {
        names.push_back((city < 10 ? "00" : "0") + std::to_string(city) + ".zip");
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(folder / name));
        const auto res = http.Get(("/mobile/0006/" + name).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_TRUE(res->body == bytesOf(folder / name));
    }
    EXPECT_EQ(http.Get("/mobile/0006/001.zip")->status, 404);  // the first city ships with the game
    gameServer.stop();
}
