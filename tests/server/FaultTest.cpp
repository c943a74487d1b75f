/*
 * Makes the server misbehave on purpose and checks what the client sees and what was still
 * applied. A FaultPlan in the server's configuration gives each kind of fault a probability and
 * names the commands it may hit. The tests cover every kind at certainty, resending until each
 * command is answered, the share of commands hit, and the parsing of fault texts.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "server/ServerHarness.h"

namespace servertest {
namespace {

// Dereferences the parsed plan unchecked, so the text must be valid. The fixed seed keeps the
// random draws repeatable, and the 300 ms delay is the one the timing check below waits for.
server::FaultPlan planFor(const std::string& faultText, std::vector<std::string> commands) {
    server::FaultPlan plan = *server::FaultPlan::parse(faultText);
    plan.commands = std::move(commands);
    plan.delayMs = 300;
    plan.seed = 11;
    return plan;
}

TEST(FaultTest, EachFaultKindReachesTheClientAsItShould) {
    const struct {
        const char* faultText;
        int http;    // 0: the transfer fails
        int status;  // packet_status, -1 when nothing deciphers
        bool applied;
        bool sessionAfter;  // the session still works afterwards
    } cases[] = {
        {"drop=1", 0, -1, true, true},          {"garbage=1", 200, -1, true, true},
        {"status500=1", 200, 500, false, true}, {"http=1", 503, -1, false, true},
        {"expired=1", 200, 100, false, false},  {"delay=1", 200, 0, true, true},
    };
    for (const auto& k : cases) {
        ServerHarness harness([&](server::ServerConfig& config) {
            // Faults are limited to this one command, so the getUserInfo calls afterwards show the
            // true state.
            config.faults = planFor(k.faultText, {"postItemUnlock"});
        });
        TestClient c = harness.player("device-f");
        const auto before = std::chrono::steady_clock::now();
        const TestClient::Reply r = c.call("postItemUnlock");
        const auto took = std::chrono::steady_clock::now() - before;
        EXPECT_EQ(r.http, k.http) << k.faultText;
        EXPECT_EQ(r.status(), k.status) << k.faultText << " " << r.json;
        const TestClient::Reply info = c.call("getUserInfo");
        EXPECT_EQ(info.status(), k.sessionAfter ? 0 : 100) << k.faultText;
        if (!k.sessionAfter) {
            c.connect("device-f");
        }
        // The unlock gives 3 hints and an unset count reads -1, so this tells whether the command
        // ran. After "drop" and "garbage" it did, although the client got no usable answer.
        EXPECT_EQ(c.call("getUserInfo").intOf("hint"), k.applied ? 3 : -1) << k.faultText;
        if (std::string(k.faultText) == "delay=1") {
            EXPECT_GE(took, std::chrono::milliseconds(300));
        }
    }
}

TEST(FaultTest, ResendingThroughLostAndGarbledAnswersAppliesEachCommandOnce) {
    ServerHarness harness([](server::ServerConfig& config) {
        config.faults = planFor("drop=0.2,garbage=0.1,status500=0.1", {"postAdminGift"});
    });
    TestClient c = harness.player("device-r");
    constexpr int kGifts = 30;
    for (int i = 0; i < kGifts; ++i) {
        harness.gameServer().addAdminGift({0, 0, "t", "d", 1, 4, 0, 1, false});
    }
    const std::string list = c.call("getUserInfoAll").textOf("admingiftlist");
    int faults = 0;
    std::size_t at = 0;
    for (int i = 0; i < kGifts; ++i) {
        const std::size_t comma = list.find(',', at);
        // For the last id find() gives npos, and the huge length makes substr() take the rest of
        // the text; `at` then wraps to 0, but the loop is over.
        const std::string gift = list.substr(at, comma - at);
        at = comma + 1;
        protocol::WireParams request = c.build("postAdminGift", {{"giftidx", gift}});
        TestClient::Reply r = c.post(request);
        while (r.status() != 0) {
            // Resending the same request must bring its first answer again. A 200 would mean the
            // server took it for a new claim on a gift already given.
            ASSERT_NE(r.status(), 200) << "gift " << gift << " was refused: " << r.json;
            ++faults;
            r = c.resend(request);
        }
        EXPECT_EQ(r.intOf("coin"), 50 + i + 1);
    }
    EXPECT_GT(faults, 0);
    EXPECT_EQ(c.call("getUserInfo").intOf("coin"), 50 + kGifts);
}

TEST(FaultTest, FaultsHitTheirShareOfTheChosenCommandsOnly) {
    ServerHarness harness([](server::ServerConfig& config) {
        config.faults = planFor("status500=0.3", {"getUserInfo"});
    });
    TestClient c = harness.player("device-share");
    int hit = 0;
    for (int i = 0; i < 200; ++i) {
        hit += c.call("getUserInfo").status() == 500 ? 1 : 0;
        // The name begins like the chosen command's, so this also shows that names are compared
        // whole.
        EXPECT_EQ(c.call("getUserInfoAll").status(), 0);
    }
    // At 0.3, about 60 of 200 calls should fail. The bounds lie 30 to either side, more than four
    // standard deviations.
    EXPECT_GT(hit, 30);
    EXPECT_LT(hit, 90);

    // A connect never gets an expired session: it has none yet.
    ServerHarness expiring(
        [](server::ServerConfig& config) { config.faults = planFor("expired=1", {}); });
    TestClient d = expiring.client();
    EXPECT_EQ(d.connect("device-x").status(), 0);
    EXPECT_EQ(d.call("getUserInfo").status(), 100);
}

TEST(FaultTest, FaultSpecsAreCheckedWhenRead) {
    const auto plan = server::FaultPlan::parse("drop=0.1,delay=0.2,http=0.05");
    ASSERT_TRUE(plan.has_value());
    EXPECT_DOUBLE_EQ(plan->drop, 0.1);
    EXPECT_DOUBLE_EQ(plan->delay, 0.2);
    EXPECT_DOUBLE_EQ(plan->httpError, 0.05);
    EXPECT_TRUE(plan->active());
    // In order: no value, above 1, negative, an unknown kind, shares adding up to 1.2, and text
    // after the number.
    for (const char* bad :
         {"drop", "drop=2", "drop=-0.1", "lose=0.1", "drop=0.6,delay=0.6", "drop=0.1x"}) {
        EXPECT_FALSE(server::FaultPlan::parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace servertest
