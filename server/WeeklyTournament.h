#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Database.h"

namespace server {

// The weekly tournament: every booked play adds its points to the player's score of the week
// it was played in; the ranking orders a week's scores, highest first, earlier joiners first
// among equals.
class WeeklyTournament {
  public:
    struct Row {
        std::string useridx;
        std::string name;
        std::string photoUrl;
        int avatarType = 0;
        int score = 0;
    };

    static int score(Database& db, std::int64_t playerId, std::int64_t week);
    // Adds points and answers the new score.
    static int addPoints(Database& db, std::int64_t playerId, std::int64_t week, int points);
    static std::vector<Row> ranking(Database& db, std::int64_t week, int limit);
};

}  // namespace server
