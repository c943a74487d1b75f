#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.h"

namespace server {

// Session keys: 128 random bits as 32 hex digits, one live key per player, expiring after a
// stretch without use.
class SessionStore {
  public:
    // Starts a new session for the player and ends its earlier ones.
    static std::string open(Database& db, std::int64_t playerId, std::int64_t now);
    // The player of a live key, whose clock it restarts; empty for an unknown or expired key
    // (an expired one is removed). The clock is written only once it has moved on by a
    // sixtieth of the lifetime (at most a minute), so most commands write nothing for it.
    static std::optional<std::int64_t> use(Database& db, const std::string& key, std::int64_t now,
                                           int ttlSeconds);
    static void close(Database& db, const std::string& key);
    static std::string randomHex(std::size_t bytes);
};

}  // namespace server
