/*
 * Plays the purchase of a ticket out of the first city against servers that give new players a set
 * start progress. Each server gets its progress through a tweak of its configuration, and a new
 * player then asks for the city, buys, and reads the balance back. The tests cover which ticket a
 * star count allows, what it costs, and how many finished stages open the airport.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/ServerHarness.h"

namespace servertest {
namespace {

// The numbers are captured by value because the returned function runs after this call has ended.
ServerHarness::Tweak startWith(int stages, int stars) {
    return [stages, stars](server::ServerConfig& config) {
        config.startProgress = server::StartProgress{stages, stars};
    };
}

TEST(TravelTest, NewPlayersStartWithTheGivenStagesAndBuyTheirTicketOnce) {
    // Stars per stage, the ticket they allow, and the gems left of the 50 a player starts with.
    const struct {
        int stars;
        const char* ticket;
        const char* wrongTicket;
        // With 20 stages, three stars each make 60 and ticket 0 is free; two make 40 and ticket 1
        // costs 19, leaving 31; one makes 20 and ticket 3 costs 39, leaving 11.
        int coinAfter;
    } cases[] = {{3, "0", "1", 50}, {2, "1", "0", 31}, {1, "3", "2", 11}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stars);
        ServerHarness harness(startWith(20, k.stars));
        TestClient c = harness.player("device-travel");
        const TestClient::Reply city = c.call("getUserEpisode", {{"episode", "1"}});
        EXPECT_EQ(city.doc["episode"]["status"].GetInt(), 2);  // the airport is open
        EXPECT_EQ(city.doc["episode"]["starcount"].GetInt(), 20 * k.stars);

        const auto buy = [&](const char* ticket) {
            return c.call("episode/postTicketing", {{"episode", "1"}, {"ticket", ticket}});
        };
        // The wrong ticket is tried first, while the city is still unsold, to show that a refusal
        // costs nothing. The 200 is the answer's packet_status, not the HTTP status.
        const TestClient::Reply wrong = buy(k.wrongTicket);
        EXPECT_EQ(wrong.status(), 200);
        EXPECT_EQ(wrong.intOf("coin"), 50);
        const TestClient::Reply bought = buy(k.ticket);
        EXPECT_EQ(bought.status(), 0) << bought.json;
        EXPECT_EQ(bought.intOf("episode_status"), 3);
        EXPECT_EQ(bought.intOf("coin"), k.coinAfter);
        // A second purchase of the same city's ticket is answered but never charged.
        const TestClient::Reply again = buy(k.ticket);
        EXPECT_EQ(again.status(), 0);
        EXPECT_EQ(again.intOf("coin"), k.coinAfter);
        const TestClient::Reply all = c.call("getUserInfoAll");
        // ASSERT ends the test on a wrong size, so the next line cannot index past the array. The
        // second entry is the city the ticket opened.
        ASSERT_EQ(all.doc["episodes"].Size(), 2u);
        EXPECT_EQ(all.doc["episodes"][1]["episode"].GetInt(), 2);
        EXPECT_EQ(all.intOf("coin"), k.coinAfter);
    }
}

// The 57 stars exceed the 40 that sufficed with 20 stages, so it is the missing twentieth stage
// that keeps the status at 1 and the ticket refused.
TEST(TravelTest, FewerStagesLeaveTheAirportClosed) {
    ServerHarness harness(startWith(19, 3));
    TestClient c = harness.player("device-travel-19");
    const TestClient::Reply city = c.call("getUserEpisode", {{"episode", "1"}});
    EXPECT_EQ(city.doc["episode"]["status"].GetInt(), 1);
    EXPECT_EQ(city.doc["episode"]["starcount"].GetInt(), 57);
    EXPECT_EQ(c.call("episode/postTicketing", {{"episode", "1"}, {"ticket", "0"}}).status(), 200);
    EXPECT_EQ(c.call("getUserInfo").intOf("stage"), 19);
}

TEST(TravelTest, PlayersWithoutAStartProgressBeginAtTheFirstStage) {
    ServerHarness harness;
    TestClient c = harness.player("device-travel-0");
    const TestClient::Reply city = c.call("getUserEpisode", {{"episode", "1"}});
    EXPECT_EQ(city.doc["episode"]["starcount"].GetInt(), 0);
    // A missing "stage" would read as -9999, so 0 shows that the server really sent it.
    EXPECT_EQ(c.call("getUserInfo").intOf("stage"), 0);
}

}  // namespace
}  // namespace servertest
