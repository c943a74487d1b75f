#pragma once

#include <cstdint>

#include "server/Database.h"

namespace server {

// The seven-day stamp card. One claim per UTC day; claiming on the day after the last claim
// moves one field on (after the seventh, back to the first), missing a day starts over.
class DailyStamp {
  public:
    struct Reward {
        int kind;  // 4 gems, 5 hints
        int amount;
    };

    // The field due today, 1..7, or 0 when today's stamp is claimed.
    static int dueDay(Database& db, std::int64_t playerId, std::int64_t now);
    static void claim(Database& db, std::int64_t playerId, std::int64_t now, int day);
    static Reward rewardOf(int day);
};

}  // namespace server
