#pragma once

#include <cstdint>

#include "server/Database.h"
#include "server/Player.h"

namespace server {

// Which special offer a player sees. Seasonal offers run on fixed dates (Black Friday, type 2:
// 20-30 November; Christmas, type 3: 18-31 December; Valentine's, type 4: 7-14 February, all
// UTC); their status counts the player's purchases of a seasonal pack in that run. Outside
// them a player who has never paid gets the first-purchase offer (type 1) for 72 hours from
// reaching the third stage; status 0 while it is open, 1 once bought.
class OfferSchedule {
  public:
    struct Offer {
        int type = 0;
        int status = 0;
        std::int64_t seconds = 0;
    };

    // May start the player's first-purchase clock (saved by the caller with the player).
    static Offer current(Database& db, Player& player, std::int64_t now);
    // The start and end of the seasonal run `now` falls in; false outside every run.
    static bool seasonalWindow(std::int64_t now, int& type, std::int64_t& start, std::int64_t& end);
};

}  // namespace server
