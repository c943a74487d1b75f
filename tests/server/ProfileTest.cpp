/*
 * Plays the game's side of the wire: it sends commands to a running server and checks the status,
 * keys and JSON types of the replies. Each test builds its own ServerHarness, so it starts from a
 * fresh database and the harness's fixed start time. The harness hands out a client, connected as
 * a player where one is needed, and its calls come back as parsed replies. Calls made through one
 * client share that player's state, so a start or an unlock made early still holds for the calls
 * after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/WireEnvelope.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

// One command with the answer it must give. The keys are a minimum: a reply may hold more, but
// each key listed here must be present.
struct Case {
    const char* command;
    TestClient::Fields fields;
    int status;
    std::vector<const char*> keys;
};

TEST(ProfileTest, EveryCommandAnswersWithTheKeysTheGameReads) {
    ServerHarness harness;
    TestClient c = harness.player("device-p");
    // The rows run top to bottom on one player who has finished nothing. Status 0 is success, 200
    // the refusal of a known command, 400 an unknown command. A refusal can still carry counters:
    // the ticket row expects 200 and yet coin and episode_status.
    const std::vector<Case> cases = {
        {"getUserInfoAll",
         {{"maxepisode", "24"}, {"checkdaily", "1"}, {"checkoffer", "1"}},
         0,
         {"useridx",       "name",         "coin",          "life",
          "lifemax",       "hint",         "picture",       "collection",
          "stage",         "ratecount",    "weeklyidx",     "rankversion",
          "score",         "watchseconds", "weeklyseconds", "lifeseconds",
          "avatartype",    "buycoin",      "daily",         "episodes",
          "stages",        "landmarks",    "user_payment",  "welcomebackgift",
          "admingiftlist", "offer",        "lastrank"}},
        {"getUserInfo",
         {{"maxepisode", "24"}, {"checkdaily", "1"}, {"checkoffer", "1"}},
         0,
         {"life", "lifemax", "coin", "stage", "collection", "score", "hint", "picture", "weeklyidx",
          "rankversion", "ratecount", "watchseconds", "lifeseconds", "avatartype", "daily",
          "offer"}},
        {"getUserEpisode",
         {{"episode", "1"}, {"maxepisode", "24"}, {"checkdaily", "1"}, {"checkoffer", "1"}},
         0,
         {"admingiftlist", "episode", "episodes", "coin"}},
        {"stage/getMatchStageInfo",
         {{"stage", "1"}, {"episode", "1"}, {"gametype", "1"}},
         0,
         {"userlist"}},
        {"stage/postStageStart",
         {{"episode", "1"}, {"stage", "1"}, {"gametype", "1"}},
         0,
         {"playidx", "life", "lifeseconds"}},
        {"weekly/getLeaderBoard", {{"weeklyidx", "2"}}, 0, {"leaderbaord"}},
        {"postAdPlay", {{"adtype", "1"}}, 0, {"adidx"}},
        {"getDailyStamp", {{"ver", "1"}}, 0, {"daily", "amount"}},
        {"postItemUnlock", {}, 0, {"hint"}},
        {"postUpdateAvatar", {{"type", "3"}}, 0, {"avatartype"}},
        {"getWelcomebackGift", {}, 200, {}},
        {"getAdminGift", {{"giftidx", "1"}}, 200, {}},
        {"episode/postTicketing",
         {{"episode", "1"}, {"ticket", "3"}},
         200,
         {"coin", "episode_status"}},
        {"postLandmarkReward", {{"episode", "1"}, {"hintcount", "2"}}, 200, {"hint"}},
        {"stage/postStageAdsItem",
         {{"stage", "9"}, {"episode", "1"}, {"gametype", "2"}, {"item", "10"}},
         200,
         {}},
        {"no/suchCommand", {}, 400, {}},
    };
    for (const Case& k : cases) {
        const TestClient::Reply reply = c.call(k.command, k.fields);
        // Both shape checks come before the status, because looking up a member of something that
        // is not an object, or a member that is missing, trips a rapidjson assertion. They are
        // ASSERTs and end the whole test, while a wrong status or a missing key is only recorded
        // and the next row still runs.
        ASSERT_TRUE(reply.isObject()) << k.command;
        ASSERT_TRUE(reply.doc["packet_status"].IsInt()) << k.command;
        EXPECT_EQ(reply.status(), k.status) << k.command << ": " << reply.json;
        for (const char* key : k.keys) {
            EXPECT_TRUE(reply.has(key)) << k.command << " lacks " << key;
        }
    }
}

TEST(ProfileTest, ValuesTravelAsTheTypesTheGameReadsThemAs) {
    ServerHarness harness;
    TestClient c = harness.player("device-q");
    const TestClient::Reply all =
        c.call("getUserInfoAll", {{"maxepisode", "24"}, {"checkdaily", "1"}, {"checkoffer", "1"}});
    const rapidjson::Document& d = all.doc;
    // The two ids are JSON strings, while counters such as life and daily are numbers.
    EXPECT_TRUE(d["useridx"].IsString());
    EXPECT_TRUE(d["weeklyidx"].IsString());
    EXPECT_EQ(d["hint"].GetInt(), -1);  // locked until unlocked
    EXPECT_EQ(d["life"].GetInt(), 20);
    EXPECT_EQ(d["lifemax"].GetInt(), 20);
    EXPECT_EQ(d["daily"].GetInt(), 1);
    for (const char* pack : {"coin1", "coin2", "coin3", "coin4", "coin5", "coin6"}) {
        EXPECT_STREQ(d["buycoin"][pack].GetString(), "0");
    }
    // Types are mixed within this one object: the total is a number, the two one-more values are
    // text.
    EXPECT_TRUE(d["user_payment"]["totalpayment"].IsInt());
    EXPECT_TRUE(d["user_payment"]["onemorecount"].IsString());
    EXPECT_TRUE(d["user_payment"]["onemorepayment"].IsString());
    // Ends the test unless exactly one city is listed, since index 0 below needs it.
    ASSERT_EQ(d["episodes"].Size(), 1u);
    const auto& city = d["episodes"][0];
    EXPECT_EQ(city["episode"].GetInt(), 1);
    EXPECT_EQ(city["status"].GetInt(), 1);
    EXPECT_EQ(city["rewardhint"].GetInt(), 0);
    // The arrival is the day of the harness's start time; the all-zero date stands for a city not
    // yet left.
    EXPECT_STREQ(city["arrive"].GetString(), "2024-03-06");
    EXPECT_STREQ(city["departure"].GetString(), "0000-00-00");
    EXPECT_STREQ(d["admingiftlist"].GetString(), "");
    EXPECT_EQ(d["offer"]["offertype"].GetInt(), 0);
    // Only the range is checked: more than 0 and at most a whole week, 604800 seconds.
    EXPECT_GT(d["weeklyseconds"].GetInt(), 0);
    EXPECT_LE(d["weeklyseconds"].GetInt(), 7 * 86400);

    const TestClient::Reply match =
        c.call("stage/getMatchStageInfo", {{"stage", "1"}, {"episode", "1"}, {"gametype", "1"}});
    // Nobody has played on this fresh database, and still three opponents come back, so the loop
    // below has rows to check.
    ASSERT_EQ(match.doc["userlist"].Size(), 3u);
    for (const auto& o : match.doc["userlist"].GetArray()) {
        EXPECT_TRUE(o["weeklypoint"].IsInt());
        EXPECT_TRUE(o["name"].IsString());
        EXPECT_TRUE(o["useridx"].IsString());
        EXPECT_TRUE(o["picture"].IsString());
        EXPECT_TRUE(o["avatartype"].IsInt());
        EXPECT_TRUE(o["timelist"].IsString());
    }
    const TestClient::Reply ad = c.call("postAdPlay", {{"adtype", "2"}});
    EXPECT_TRUE(ad.doc["adidx"].IsString());
    const TestClient::Reply start =
        c.call("stage/postStageStart", {{"episode", "1"}, {"stage", "1"}, {"gametype", "1"}});
    EXPECT_TRUE(start.doc["playidx"].IsString());
}

TEST(ProfileTest, BadRequestsAreRefusedWithoutHarm) {
    ServerHarness harness;
    TestClient c = harness.client();
    // None of these bodies yields a command, so the HTTP status itself is 400. Among them are an
    // empty body, params without a value, a broken percent escape and a body with another
    // parameter only.
    for (const char* body :
         {"", "params=", "params=%zz", "other=1", "params=bm90IGNpcGhlcg%3d%3d"}) {
        EXPECT_EQ(c.rawBody(body).http, 400) << body;
    }
    // A deciphered text that is not an object.
    const std::string notObject =
        protocol::WireEnvelope::requestBody(ServerHarness::kCipherKey, "[1,2,3]");
    EXPECT_EQ(c.rawBody(notObject).http, 400);
    // An empty device id travels in a well-formed request, so it is refused in the reply's own
    // status.
    EXPECT_EQ(c.connect("").status(), 400);
    // After the refused requests a new player can still connect and be served.
    EXPECT_EQ(harness.player("device-r").call("getUserInfo").status(), 0);
}

}  // namespace
}  // namespace servertest
