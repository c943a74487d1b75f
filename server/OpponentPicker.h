#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "server/Database.h"

namespace server {

// Opponents for a match: recorded plausible plays of other players of the same stage, newest
// first and one per player, topped up with generated players whose find times follow the pace
// of the recorded plays (or, without any, a pace that slows with the stage number).
class OpponentPicker {
  public:
    struct Opponent {
        std::string useridx;
        std::string name;
        std::string picture;
        int avatarType = 0;
        int weeklyPoint = 0;
        std::string timelist;
        bool generated = false;
    };

    static std::vector<Opponent> pick(Database& db, std::mt19937_64& rng, std::int64_t playerId,
                                      int stage, std::int64_t week, int count);
    // 25 increasing find times for a player of the given skill (1 = the typical pace).
    static std::vector<double> generateTimes(std::mt19937_64& rng, double secondsPerFind);
    static double typicalSecondsPerFind(int stage);
};

}  // namespace server
