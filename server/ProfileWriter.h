#pragma once

#include <cstdint>

#include "server/Answer.h"
#include "server/Database.h"
#include "server/Player.h"

namespace server {

// Writes the profile members of an answer under the keys the game reads.
class ProfileWriter {
  public:
    struct Checks {
        bool daily = false;  // report whether today's stamp is due ("daily")
        bool offer = false;  // report the running offer ("offer")
    };

    // The members a partial profile update carries.
    static void writeInfo(Answer& answer, Database& db, Player& player, std::int64_t now,
                          Checks checks);
    // The whole profile: identity, counters, purchase history, cities, stage and landmark
    // records, gifts and last week's ranking.
    static void writeAll(Answer& answer, Database& db, Player& player, std::int64_t now,
                         int maxEpisode, Checks checks);
    // One city's record, as "getUserEpisode" hands it over.
    static rapidjson::Value episodeObject(Answer& answer, Database& db, std::int64_t playerId,
                                          int episode);
};

}  // namespace server
