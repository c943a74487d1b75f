#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.h"

namespace server {

// Plays: each stage start opens one under a fresh "playidx"; its completion books it once.
class PlayStore {
  public:
    struct Play {
        std::int64_t id = 0;
        std::int64_t playerId = 0;
        int stage = 0;
        int gameType = 1;
        bool completed = false;
        std::string answer;  // the completion's answer, kept for repeats
        int adChances = 0;
        // The order number of the last hint paid for in this play.
        int hintsUsed = 0;
        std::int64_t startedAt = 0;  // the server's clock when the play was opened
    };
    struct Completion {
        int bestScore = 0;
        int star = 0;
        std::string timelist;
        bool plausible = false;
        int points = 0;
        std::string answer;
    };

    static std::int64_t open(Database& db, std::int64_t playerId, int stage, int gameType,
                             std::int64_t now);
    static std::optional<Play> find(Database& db, std::int64_t playerId, std::int64_t playId);
    // The player's newest play of that stage and kind; only an open one when `openOnly`.
    static std::optional<Play> latest(Database& db, std::int64_t playerId, int stage, int gameType,
                                      bool openOnly);
    static void complete(Database& db, std::int64_t playId, const Completion& c, std::int64_t now);
    static void addAdChance(Database& db, std::int64_t playId);
    static void setHintsUsed(Database& db, std::int64_t playId, int order);
};

}  // namespace server
