// The server judges plays, lives and videos by its own clock and records, not by the claims
// of the request: forged times earn nothing, lives stop at their maximum, videos pay once
// watched and not too often.
#include <gtest/gtest.h>

#include <string>

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

TestClient::Reply complete(TestClient& c, const std::string& playIdx, const std::string& playTime,
                           bool withPlayTime = true) {
    TestClient::Fields fields = {{"stage", "1"},
                                 {"episode", "1"},
                                 {"step", "5"},
                                 {"playidx", playIdx},
                                 {"star", "3"},
                                 {"bestscore", "25"},
                                 {"timelist", plausibleTimes(25)}};
    if (withPlayTime) {
        fields.emplace_back("playtime", playTime);
    }
    fields.emplace_back("gametype", "1");
    return c.call("stage/postStageCompleted", fields);
}

TEST(ClockRulesTest, ACompletionNeedsItsOwnLengthToHavePassedOnTheServersClock) {
    // The plausible list's last find is at 46 s.
    const struct {
        const char* what;
        int wait;
        const char* playTime;
        bool sent;
        bool booked;
    } cases[] = {
        {"at once", 0, "60", true, false},
        {"sooner than its last find", 40, "46", true, false},
        {"longer than the server saw", 50, "60", true, false},
        {"without a play time", 120, "", false, false},
        {"a play time that is no number", 120, "1e3", true, false},
        {"as long as it took", 60, "60", true, true},
        {"the server saw a second less", 45, "46", true, true},
    };
    ServerHarness harness;
    int device = 0;
    for (const auto& k : cases) {
        TestClient c = harness.player("clock-" + std::to_string(device++));
        const std::string playIdx = startStage(c, 1).textOf("playidx");
        harness.advance(k.wait);
        const TestClient::Reply done = complete(c, playIdx, k.playTime, k.sent);
        ASSERT_EQ(done.status(), 0) << k.what << ": " << done.json;
        EXPECT_EQ(done.textOf("totalpoint"), k.booked ? "55" : "0") << k.what;
        EXPECT_EQ(done.intOf("star"), k.booked ? 3 : 0) << k.what;
        // Only a play that passed gives films back; none passes the maximum.
        EXPECT_EQ(done.intOf("life"), k.booked ? 20 : 17) << k.what;
    }
    // Nothing forged is offered to another player: the one booked play and generated ones.
    TestClient honest = harness.player("clock-honest");
    const TestClient::Reply match = honest.call(
        "stage/getMatchStageInfo", {{"stage", "1"}, {"episode", "1"}, {"gametype", "1"}});
    int recorded = 0;
    for (const auto& o : match.doc["userlist"].GetArray()) {
        recorded += o["useridx"].GetString()[0] != 'g' ? 1 : 0;
    }
    EXPECT_LE(recorded, 2);
}

TEST(ClockRulesTest, RapidStartCompletePairsEarnNothing) {
    ServerHarness harness;
    TestClient c = harness.player("farmer");
    for (int i = 0; i < 20; ++i) {
        const TestClient::Reply start = startStage(c, 1);
        if (start.status() != 0) {
            break;  // out of lives: no refund came back
        }
        complete(c, start.textOf("playidx"), "60");
    }
    const TestClient::Reply all = c.call("getUserInfoAll");
    EXPECT_EQ(all.intOf("score"), 0);
    EXPECT_EQ(all.intOf("stage"), 0);
    EXPECT_LT(all.intOf("life"), 3);
}

TEST(ClockRulesTest, ALandmarkBuiltAtOnceIsNotBuilt) {
    ServerHarness harness;
    TestClient c = harness.player("landmark-clock");
    for (int stage = 1; stage <= 5; ++stage) {
        clearStage(harness, c, stage, 25);
    }
    const auto completeLandmark = [&] {
        return c.call("stage/postStageCompleted", {{"stage", "1"},
                                                   {"episode", "1"},
                                                   {"step", "1"},
                                                   {"star", "3"},
                                                   {"bestscore", "5"},
                                                   {"gametype", "2"}});
    };
    ASSERT_EQ(startStage(c, 1, 2).status(), 0);
    EXPECT_EQ(completeLandmark().intOf("collection"), 0);
    ASSERT_EQ(startStage(c, 1, 2).status(), 0);
    harness.advance(8);
    EXPECT_EQ(completeLandmark().intOf("collection"), 1);
}

TEST(ClockRulesTest, VideosPayAfterTheirLengthNotTooOftenAndUpToADailyCap) {
    ServerHarness harness;
    TestClient c = harness.player("viewer");
    const auto watch = [&](const char* type, int seconds) {
        const std::string idx = c.call("postAdPlay", {{"adtype", type}}).textOf("adidx");
        harness.advance(seconds);
        return c.call("postAdReward", {{"adtype", type}, {"adidx", idx}, {"amount", "15"}});
    };
    // Ten life videos in a row from 6 lives reach the maximum and stop there.
    for (int i = 0; i < 5; ++i) {
        startStage(c, 1);
    }
    EXPECT_EQ(c.call("getUserInfo").intOf("life"), 5);
    EXPECT_EQ(watch("1", 1).status(), 200);  // closed before its end
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(watch("1", 5).intOf("life"), std::min(20, 5 + 5 * (i + 1))) << i;
    }
    // Two played at once cannot both have been watched.
    const std::string first = c.call("postAdPlay", {{"adtype", "1"}}).textOf("adidx");
    const std::string second = c.call("postAdPlay", {{"adtype", "1"}}).textOf("adidx");
    harness.advance(5);
    const auto claim = [&](const std::string& idx) {
        return c.call("postAdReward", {{"adtype", "1"}, {"adidx", idx}, {"amount", "5"}});
    };
    EXPECT_EQ(claim(first).status(), 0);
    EXPECT_EQ(claim(second).status(), 200);
    // Free-gift videos: one per five minutes.
    EXPECT_EQ(watch("2", 5).intOf("coin"), 65);
    EXPECT_EQ(watch("2", 5).status(), 200);
    EXPECT_EQ(watch("2", 300).intOf("coin"), 80);
    // The day's cap counts every paid video; the next day pays again.
    int paid = 13;
    while (paid < 20) {
        ASSERT_EQ(watch("2", 300).status(), 0) << paid;
        ++paid;
    }
    harness.advance(86400 - harness.now() % 86400 - 400);  // late the same day
    c.connect("viewer");
    EXPECT_EQ(watch("2", 300).status(), 200);
    EXPECT_EQ(watch("2", 300).status(), 0);
}

}  // namespace
}  // namespace servertest
