// Booking a match: points and the weekly total as the result screen reads them, refusals for
// plays the server never started, and one booking per play however often the answer is lost.

#include <gtest/gtest.h>

#include <string>

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

TestClient::Reply book(TestClient& c, int stage, const std::string& playIdx, int finds,
                       const std::string& weeklyIdx) {
    TestClient::Fields fields = {{"stage", std::to_string(stage)},
                                 {"episode", "1"},
                                 {"step", "5"},
                                 {"playidx", playIdx},
                                 {"star", "3"},
                                 {"bestscore", std::to_string(finds)},
                                 {"timelist", plausibleTimes(finds)},
                                 {"playtime", "60"},
                                 {"gametype", "1"}};
    if (!weeklyIdx.empty()) {
        fields.push_back({"weeklyidx", weeklyIdx});
    }
    return c.call("stage/postStageCompleted", fields);
}

TEST(BookingTest, PointsAreFindsPlusTenPerStarAndTheWeeklyTotalAddsThemUp) {
    ServerHarness harness;
    TestClient c = harness.player("device-b1");
    const std::string week = c.call("getUserInfo").textOf("weeklyidx");
    ASSERT_FALSE(week.empty());
    const struct {
        int finds;
        bool weekly;
        int total;
    } plays[] = {
        {16, true, 16},        // no star: the finds only
        {17, false, 16 + 27},  // one star, sent without a tournament
        {21, true, 43 + 41},   // two stars
        {25, true, 84 + 55},   // three stars
    };
    for (const auto& p : plays) {
        SCOPED_TRACE(p.finds);
        const TestClient::Reply start = startStage(c, 1);
        harness.advance(80);
        const TestClient::Reply done =
            book(c, 1, start.textOf("playidx"), p.finds, p.weekly ? week : "");
        ASSERT_EQ(done.status(), 0) << done.json;
        // The result screen reads the total as text.
        ASSERT_TRUE(done.doc["totalpoint"].IsString());
        EXPECT_EQ(done.textOf("totalpoint"), std::to_string(p.total));
        ASSERT_TRUE(done.doc["episode_completed"].IsInt());
        EXPECT_EQ(done.intOf("episode_completed"), 0);
    }
    EXPECT_EQ(c.call("getUserInfo").intOf("score"), 139);
}

TEST(BookingTest, PlaysTheServerDidNotStartAreRefused) {
    ServerHarness harness;
    TestClient me = harness.player("device-b2");
    TestClient other = harness.player("device-b3");
    const std::string mine = startStage(me, 1).textOf("playidx");
    const std::string theirs = startStage(other, 1).textOf("playidx");
    harness.advance(80);
    ASSERT_EQ(book(me, 1, mine, 25, "").status(), 0);
    const std::string stage2 = startStage(me, 2).textOf("playidx");
    const struct {
        const char* what;
        int stage;
        std::string playIdx;
    } cases[] = {
        {"another player's play", 1, theirs},
        {"a play never started", 1, "424242"},
        {"no play id", 1, ""},
        {"a play id that is no number", 1, "12a"},
        {"stage 1's play booked as stage 2", 2, mine},
        {"stage 2's play booked as stage 1", 1, stage2},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(book(me, k.stage, k.playIdx, 25, "").status(), 200) << k.what;
    }
    // Nothing of those reached the weekly total or the other player's record.
    EXPECT_EQ(me.call("getUserInfo").intOf("score"), 55);
    EXPECT_EQ(other.call("getUserInfo").intOf("score"), 0);
    harness.advance(80);
    EXPECT_EQ(book(other, 1, theirs, 17, "").textOf("totalpoint"), "27");
}

TEST(BookingTest, ALostAnswerResentUntilItArrivesBooksThePlayOnce) {
    ServerHarness harness([](server::ServerConfig& config) {
        config.faults = *server::FaultPlan::parse("drop=0.15,garbage=0.1,status500=0.05");
        config.faults.commands = {"stage/postStageCompleted"};
        config.faults.seed = 3;
    });
    TestClient c = harness.player("device-b4");
    TestClient watcher = harness.player("device-b5");
    int faults = 0;
    int total = 0;
    for (int play = 0; play < 12; ++play) {
        TestClient::Reply start = startStage(c, 1);
        if (start.status() == 200) {
            harness.advance(9 * 180);
            start = startStage(c, 1);
        }
        ASSERT_EQ(start.status(), 0) << start.json;
        harness.advance(80);
        protocol::WireParams request =
            c.build("stage/postStageCompleted", {{"stage", "1"},
                                                 {"episode", "1"},
                                                 {"step", "5"},
                                                 {"playidx", start.textOf("playidx")},
                                                 {"star", "3"},
                                                 {"bestscore", "25"},
                                                 {"timelist", plausibleTimes(25)},
                                                 {"playtime", "60"},
                                                 {"gametype", "1"}});
        TestClient::Reply r = c.post(request);
        while (r.status() != 0) {
            ASSERT_NE(r.status(), 200) << r.json;
            ++faults;
            r = c.resend(request);
        }
        total += 55;
        EXPECT_EQ(r.textOf("totalpoint"), std::to_string(total)) << "play " << play;
    }
    EXPECT_GT(faults, 0);
    const TestClient::Reply all = c.call("getUserInfoAll");
    EXPECT_EQ(all.intOf("score"), total);
    EXPECT_EQ(all.doc["stages"][0]["playcount"].GetInt(), 12);
    // The booked play is offered to others with the time list it was booked with.
    const TestClient::Reply match = watcher.call(
        "stage/getMatchStageInfo", {{"stage", "1"}, {"episode", "1"}, {"gametype", "1"}});
    bool offered = false;
    for (const auto& o : match.doc["userlist"].GetArray()) {
        if (o["useridx"].GetString() == all.textOf("useridx")) {
            offered = true;
            EXPECT_EQ(std::string(o["timelist"].GetString()), plausibleTimes(25));
        }
    }
    EXPECT_TRUE(offered);
}

}  // namespace
}  // namespace servertest
