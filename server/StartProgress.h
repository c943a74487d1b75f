#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.h"
#include "server/Player.h"

namespace server {

// The progress a new player may be given by the server's operator: the first city's first
// stages already cleared, for demonstrations and scripted runs that begin further on.
struct StartProgress {
    int stages = 0;  // 0 gives nothing; at most one city's stages
    int stars = 3;

    // "N" or "N:STARS", N 1..20 and STARS 1..3; empty for anything else.
    static std::optional<StartProgress> parse(const std::string& text);
    // Books the stages for a player just created, and opens the airport when the whole city
    // is cleared, as playing them would.
    void applyTo(Database& db, Player& player) const;
};

}  // namespace server
