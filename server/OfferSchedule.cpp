/*
 * Works out the special offer for a player at a given time. A seasonal run takes precedence and
 * returns early; otherwise the first-purchase offer is considered, with its clock kept in the
 * player. Purchases are read from the database, and an offer of type 0 means there is none.
 */
#include "server/OfferSchedule.h"

#include "server/Calendar.h"
#include "server/GameRules.h"
#include "server/Statement.h"

namespace server {

namespace {

struct Season {
    int type;
    int month;
    int firstDay;
    int lastDay;
};

// Each run lies within one month, as the matching compares a single month and a range of days,
// both ends included.
constexpr Season kSeasons[] = {{2, 11, 20, 30}, {3, 12, 18, 31}, {4, 2, 7, 14}};

int countPurchases(Database& db, std::int64_t playerId, int offerType, std::int64_t since) {
    // Seasonal and first-purchase products are few and fixed; matching on their ids keeps the
    // query independent of the catalogue code.
    const char* sql = offerType == 1
                          ? "SELECT COUNT(*) FROM purchases WHERE player_id = ? AND product_id = "
                            "'5cf75802207dc' AND created_at >= ?"
                          : "SELECT COUNT(*) FROM purchases WHERE player_id = ? AND product_id IN "
                            "('5fb234c515edd', '5fb234feb3679', '5fb2352a9858e', '5fb2355ba6f8d', "
                            "'5fb2358286ed6', '5fb235af55bfb') AND created_at >= ?";
    Statement st(db, sql);
    st.bind(1, playerId).bind(2, since);
    return st.step() ? st.intAt(0) : 0;
}

}  // namespace

bool OfferSchedule::seasonalWindow(std::int64_t now, int& type, std::int64_t& start,
                                   std::int64_t& end) {
    const Calendar::Date today = Calendar::dateOf(now);
    for (const Season& s : kSeasons) {
        if (today.month == s.month && today.day >= s.firstDay && today.day <= s.lastDay) {
            type = s.type;
            start = Calendar::epochOf({today.year, s.month, s.firstDay});
            // The last day counts in full, so the run ends at the following midnight: 30 November
            // gives 1 December, 00:00.
            end = Calendar::epochOf({today.year, s.month, s.lastDay}) + 86400;
            return true;
        }
    }
    return false;
}

OfferSchedule::Offer OfferSchedule::current(Database& db, Player& player, std::int64_t now) {
    Offer offer;
    int type = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (seasonalWindow(now, type, start, end)) {
        offer.type = type;
        // Counted from this run's start, so packs bought in an earlier run do not show.
        offer.status = countPurchases(db, player.id, 2, start);
        offer.seconds = end - now;
        return offer;
    }
    // Someone who paid for other things gets no offer. A buyer of the first-purchase pack passes
    // on, to be shown status 1 until the time is up.
    if (player.totalPaymentCents > 0 && countPurchases(db, player.id, 1, 0) == 0) {
        return offer;
    }
    // Zero means the clock has not started. It starts at the first call outside a seasonal run
    // once the stage is reached; a clock already running is not paused by a season.
    if (player.firstOfferAt == 0) {
        if (player.stage < GameRules::kFirstOfferStage) {
            return offer;
        }
        player.firstOfferAt = now;
    }
    const std::int64_t ends = player.firstOfferAt + GameRules::kFirstOfferSeconds;
    if (now >= ends) {
        return offer;
    }
    offer.type = 1;
    offer.status = countPurchases(db, player.id, 1, 0) > 0 ? 1 : 0;
    offer.seconds = ends - now;
    return offer;
}

}  // namespace server
