#pragma once

#include "server/CommandTable.h"

namespace server {

// Travel between cities: the ticket to the next city ("episode/postTicketing") and the gift
// for a city's four landmarks ("postLandmarkReward").
class TravelCommands {
  public:
    static void registerIn(CommandTable& table);

    static void postTicketing(CommandContext& ctx);
    static void postLandmarkReward(CommandContext& ctx);

    // The ticket kind a city's stars allow: 0 free (45 or more), 1 (35..44), 2 (25..34),
    // 3 (24 or fewer); and its price in gems.
    static int ticketFor(int stars);
    static int ticketPrice(int ticket);
};

}  // namespace server
