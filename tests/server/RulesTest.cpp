/*
 * Checks the server's rules by direct calls, without starting a server: the pace check on find
 * times, the generator of opponents, the UTC calendar and the brackets for tickets and stars. The
 * bracket tables hold the values on both sides of each limit, so moving a limit by one fails a
 * row. Generated opponents are judged by the same pace check as players, so a change to either has
 * to keep the two in step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "server/Calendar.h"
#include "server/GameRules.h"
#include "server/OpponentPicker.h"
#include "server/TimelistCheck.h"
#include "server/TravelCommands.h"

namespace servertest {
namespace {

using server::TimelistCheck;

TEST(RulesTest, TimelistsMustBeAPersonsPace) {
    // The list must hold exactly as many times as finds says. Without a playTime the length of the
    // play is not checked; with one, the last find may lie one second past it but not two: 12.00
    // passes for 11.0 and fails for 10.0.
    const struct {
        const char* list;
        int finds;
        std::optional<double> playTime;
        bool plausible;
    } cases[] = {
        {"", 0, std::nullopt, true},
        {"3,7,12", 3, std::nullopt, true},
        {"3.00,7.00,12.00", 3, 12.0, true},
        {"0.00", 1, std::nullopt, true},            // the first find within the first second
        {"1.00,1.00,1.00", 3, std::nullopt, true},  // three finds in one whole second
        {"1.00,1.00,1.00,1.00", 4, std::nullopt, false},
        {"3.00,2.00", 2, std::nullopt, false},
        {"3.00,7.00", 3, std::nullopt, false},
        {"3.00,,7.00", 3, std::nullopt, false},
        {"3.00,7.00,", 2, std::nullopt, false},
        {"1e3", 1, std::nullopt, false},
        {"nan", 1, std::nullopt, false},
        {"4000", 1, std::nullopt, false},
        {"3.00,7.00,12.00", 3, 10.0, false},
        {"3.00,7.00,12.00", 3, 11.0, true},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(TimelistCheck::check(k.list, k.finds, k.playTime).plausible, k.plausible)
            << "\"" << k.list << "\"";
    }
    EXPECT_EQ(TimelistCheck::check("3,7.5,12", 3, std::nullopt).normalized, "3.00,7.50,12.00");
    // 25 finds need at least 0.5 s each and a second per change of picture pair, less one
    // second for the client's rounding.
    std::vector<double> bound;
    for (int k = 0; k < 25; ++k) {
        // The earliest time allowed for find k, never below 0. For k = 5 it is 3.0 + 1 - 1 = 3.0,
        // and for the last one, k = 24, it is 12.5 + 4 - 1 = 15.5.
        bound.push_back(std::max(0.0, 0.5 * (k + 1) + (k / 5) - 1.0));
    }
    EXPECT_TRUE(TimelistCheck::check(TimelistCheck::format(bound), 25, std::nullopt).plausible);
    // The last time is now 15.3, still later than the 15.0 before it, so the list stays in order
    // and only the minimum time can refuse it.
    bound.back() -= 0.2;
    EXPECT_FALSE(TimelistCheck::check(TimelistCheck::format(bound), 25, std::nullopt).plausible);
}

TEST(RulesTest, GeneratedPlayersFindAtAPlausibleStageDependentPace) {
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    std::mt19937_64 rng(3);
    EXPECT_LT(server::OpponentPicker::typicalSecondsPerFind(1),
              server::OpponentPicker::typicalSecondsPerFind(480));
    for (int stage : {1, 120, 480}) {
        for (int i = 0; i < 50; ++i) {
            const auto times = server::OpponentPicker::generateTimes(
                rng, server::OpponentPicker::typicalSecondsPerFind(stage));
            ASSERT_EQ(times.size(), 25u);
            EXPECT_TRUE(
                TimelistCheck::check(TimelistCheck::format(times), 25, std::nullopt).plausible);
        }
    }
}

TEST(RulesTest, WeeksStartOnMondayAndDatesAreUtc) {
    const std::int64_t wednesday = 1709726400;  // 2024-03-06 12:00
    const std::int64_t monday = 1709510400;     // 2024-03-04 00:00
    EXPECT_EQ(server::Calendar::weekOf(wednesday), server::Calendar::weekOf(monday));
    // The second before Monday 00:00 still belongs to the previous week, and week numbers run on
    // without a gap.
    EXPECT_EQ(server::Calendar::weekOf(monday - 1) + 1, server::Calendar::weekOf(monday));
    EXPECT_EQ(server::Calendar::weekStart(server::Calendar::weekOf(wednesday)), monday);
    // Wednesday noon leaves 12 hours of that day and then Thursday to Sunday.
    EXPECT_EQ(server::Calendar::secondsLeftInWeek(wednesday), 4 * 86400 + 12 * 3600);
    EXPECT_EQ(server::Calendar::isoDate(wednesday), "2024-03-06");
    EXPECT_EQ(server::Calendar::isoDate(951782400), "2000-02-29");
    EXPECT_EQ(server::Calendar::epochOf({2000, 2, 29}), 951782400);
    EXPECT_EQ(server::Calendar::isoDate(0), "1970-01-01");
}

TEST(RulesTest, TicketsAndStarsFollowTheirBrackets) {
    // Stars to ticket number: from 45 it is 0, from 35 it is 1, from 25 it is 2, and below that 3.
    const std::pair<int, int> tickets[] = {{60, 0}, {45, 0}, {44, 1}, {35, 1},
                                           {34, 2}, {25, 2}, {24, 3}, {0, 3}};
    for (const auto& [stars, ticket] : tickets) {
        EXPECT_EQ(server::TravelCommands::ticketFor(stars), ticket) << stars;
    }
    EXPECT_EQ(server::TravelCommands::ticketPrice(3), 39);
    // One, two and three stars begin at 17, 21 and 25 finds.
    const std::pair<int, int> finds[] = {{16, 0}, {17, 1}, {20, 1}, {21, 2}, {24, 2}, {25, 3}};
    for (const auto& [n, stars] : finds) {
        EXPECT_EQ(server::GameRules::starsForFinds(n), stars) << n;
    }
}

}  // namespace
}  // namespace servertest
