#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.h"
#include "server/Player.h"

namespace server {

// Reads and writes players, and keeps their lives clock: below the maximum one life comes
// back every GameRules::kLifeRefillSeconds.
class PlayerStore {
  public:
    // The player with the lives refilled up to `now`; empty when there is no such player.
    // `lock` holds the row until the transaction ends, so that instances sharing the database
    // run one player's commands one after the other.
    static std::optional<Player> load(Database& db, std::int64_t id, std::int64_t now,
                                      bool lock = false);
    static void save(Database& db, const Player& player);
    // A new player with the starting purse and the first city open; fills in its id.
    static void create(Database& db, Player& player, std::int64_t now);

    static std::optional<std::int64_t> findBySocialId(Database& db, const std::string& socialId);
    // The device's own player, one not bound to a social account.
    static std::optional<std::int64_t> findByDeviceId(Database& db, const std::string& deviceId);

    static void refillLives(Player& player, std::int64_t now);
    // Seconds since the last life came back; 0 while the lives are full.
    static int lifeSeconds(const Player& player, std::int64_t now);
    static void spendLives(Player& player, int count, std::int64_t now);
    // Lives bought or given by the operator, kept whole.
    static void addLives(Player& player, int count, std::int64_t now);
    // Lives that play and videos earn: never beyond the maximum, where the refill stops too.
    static void addFreeLives(Player& player, int count, std::int64_t now);
    // Locked items (-1) count as none.
    static void addHints(Player& player, int count);
    static int watchSeconds(const Player& player, std::int64_t now);
};

}  // namespace server
