/*
 * Runs two server instances on one database, both injecting faults, and checks that retried
 * requests are booked once and that the results agree. AlternatingClient plays the part of the
 * balanced game client: it keeps one session in two TestClients and moves to the other instance on
 * every attempt. The test plays five stages and buys a hint through it, lets a bystander play on
 * the second instance alone, then compares coins, scores, play counts and the leaderboard with
 * totals worked out locally.
 */
#include <gtest/gtest.h>

#include <array>

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

// One game client behind a load balancer: its requests alternate between two instances, and
// a request that fails goes again, with its id, to the other one.
class AlternatingClient {
  public:
    // The two clients should point at different instances of the same database, otherwise a retry
    // would not cross over.
    AlternatingClient(TestClient a, TestClient b) : _clients{std::move(a), std::move(b)} {}

    // Each attempt here is a new connect and not a resend. The session is shared before the reply
    // is judged, so both clients hold the same key and useridx after every attempt.
    TestClient::Reply connect(const std::string& deviceId) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            TestClient& c = next();
            TestClient::Reply reply = c.connect(deviceId);
            share(c);
            if (answered(reply)) {
                return reply;
            }
        }
        ADD_FAILURE() << "connect never got through";
        return {};
    }

    // The request is built once, outside the loop, so that a retry carries the same id and can be
    // recognised as already booked. Building it anew for each attempt would turn a retry into a
    // second purchase or completion. Call connect first, so that both clients have a session.
    TestClient::Reply call(const std::string& command, const TestClient::Fields& fields = {}) {
        protocol::WireParams request = _clients[0].build(command, fields);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            TestClient& c = next();
            TestClient::Reply reply = attempt == 0 ? c.post(request) : c.resend(request);
            share(c);
            if (answered(reply)) {
                return reply;
            }
        }
        ADD_FAILURE() << command << " never got through";
        return {};
    }

  private:
    // The failing faults of the test add up to 0.15 + 0.1 + 0.1 + 0.05 = 0.4, so fifty failures in
    // a row are practically impossible. The bound turns a server that never answers into a test
    // failure instead of an endless loop.
    static constexpr int kAttempts = 50;

    // A refusal counts as an answer, because sending it again would not change it. Only transport
    // errors, garbage and a status of 500 lead to another attempt.
    static bool answered(const TestClient::Reply& reply) {
        return reply.http == 200 && reply.isObject() && reply.status() != 500;
    }
    // The turn runs on across calls, giving clients 0, 1, 0, 1, so a retry lands on the instance
    // that did not just fail. Wrapping around keeps the alternation, since the range of unsigned
    // is even.
    TestClient& next() { return _clients[_turn++ % 2]; }
    void share(const TestClient& from) {
        for (TestClient& c : _clients) {
            c.sessionKey = from.sessionKey;
            c.useridx = from.useridx;
        }
    }

    std::array<TestClient, 2> _clients;
    unsigned _turn = 0;
};

TEST(InstancesTest, TwoInstancesOnOneDatabaseGrantOnceThroughFaultsAndShareOneLeaderboard) {
    ServerHarness harness([](server::ServerConfig& config) {
        config.faults =
            *server::FaultPlan::parse("drop=0.15,garbage=0.1,status500=0.1,http=0.05,delay=0.05");
        config.faults.delayMs = 20;
        config.faults.seed = 11;
    });
    // Declared after the harness and before the clients, so it is destroyed after the clients that
    // talk to it and before the harness.
    const std::unique_ptr<server::GameServer> other = harness.anotherInstance(12);
    AlternatingClient player(harness.client(), harness.clientOf(*other));
    ASSERT_EQ(player.connect("device-two-instances").status(), 0);

    // Five plays; every completion adds its points once, whichever instance books it.
    const int finds[] = {25, 21, 17, 25, 21};
    int points = 0;
    for (int stage = 1; stage <= 5; ++stage) {
        const TestClient::Reply start =
            player.call("stage/postStageStart",
                        {{"episode", "1"}, {"stage", std::to_string(stage)}, {"gametype", "1"}});
        ASSERT_EQ(start.status(), 0) << start.json;
        harness.advance(kPlaySeconds);
        const int f = finds[stage - 1];
        const TestClient::Reply done =
            player.call("stage/postStageCompleted", {{"stage", std::to_string(stage)},
                                                     {"episode", "1"},
                                                     {"step", "5"},
                                                     {"playidx", start.textOf("playidx")},
                                                     {"star", "3"},
                                                     {"bestscore", std::to_string(f)},
                                                     {"timelist", plausibleTimes(f)},
                                                     {"playtime", std::to_string(kPlaySeconds)},
                                                     {"gametype", "1"}});
        ASSERT_EQ(done.status(), 0) << done.json;
        // A completion is worth its finds plus 10 for each star: 25 gives 25 + 30 = 55, 21 gives
        // 41 and 17 gives 27, so the five plays reach 219. The stars follow from the finds,
        // although the request claims 3 every time.
        points += f + 10 * (f >= 25 ? 3 : f >= 21 ? 2 : f >= 17 ? 1 : 0);
        EXPECT_EQ(done.textOf("totalpoint"), std::to_string(points));
    }
    // A hint bought with gems is paid once; the next one no longer fits the purse.
    const TestClient::Fields buy = {{"product_code", "5ab635ff5a6f6"}, {"usecoin", "1"}};
    // The two payment ids make these separate purchases and not a retry of one. The purse holds 50
    // and a hint costs 29, so the 21 left cannot pay for the second.
    TestClient::Fields first = buy;
    first.push_back({"payment_id", "two-instances-1"});
    EXPECT_EQ(player.call("payment/postBuyProduct", first).status(), 0);
    TestClient::Fields second = buy;
    second.push_back({"payment_id", "two-instances-2"});
    EXPECT_EQ(player.call("payment/postBuyProduct", second).status(), 200);

    // A bystander on the other instance alone, ahead on points.
    TestClient bystander = harness.clientOf(*other);
    ASSERT_EQ(bystander.connect("device-bystander").status(), 0);
    for (int stage = 1; stage <= 5; ++stage) {
        TestClient::Reply start = startStage(bystander, stage);
        // A lost reply is fetched by repeating the same request. Calling startStage again would be
        // a new request and could open a second play.
        while (start.http != 200 || start.status() != 0) {
            start = bystander.resend();
        }
        harness.advance(kPlaySeconds);
        TestClient::Reply done =
            finishStage(bystander, stage, start.textOf("playidx"), 25, plausibleTimes(25));
        while (done.http != 200 || done.status() != 0) {
            done = bystander.resend();
        }
    }

    // Both instances tell the same story, faults or not.
    std::string boards[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TestClient::Reply info = player.call("getUserInfoAll");
        EXPECT_EQ(info.intOf("coin"), 50 - 29);
        EXPECT_EQ(info.intOf("score"), points);
        const auto& stages = info.doc["stages"];
        ASSERT_EQ(stages.Size(), 5u);
        for (const auto& s : stages.GetArray()) {
            // A completion booked again by a retry would show up here as a play count of 2.
            EXPECT_EQ(s["playcount"].GetInt(), 1);
        }
        const TestClient::Reply board =
            player.call("weekly/getLeaderBoard", {{"weeklyidx", info.textOf("weeklyidx")}});
        // The key is spelled this way in the reply, so a corrected spelling would find nothing.
        const auto& rows = board.doc["leaderbaord"];
        ASSERT_EQ(rows.Size(), 2u);
        // The bystander leads with 5 * 55 = 275 points against the player's 219, which fixes the
        // order of the rows.
        EXPECT_EQ(rows[0]["score"].GetInt(), 5 * 55);
        EXPECT_EQ(rows[1]["score"].GetInt(), points);
        EXPECT_STREQ(rows[1]["useridx"].GetString(), info.textOf("useridx").c_str());
        boards[i] = board.json;
    }
    EXPECT_EQ(boards[0], boards[1]);
    // Guards the test itself: without enough injected faults, the checks above would say nothing
    // about retries.
    EXPECT_GT(harness.gameServer().faultsInjected() + other->faultsInjected(), 5u);
}

}  // namespace
}  // namespace servertest
