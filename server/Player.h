#pragma once

#include <cstdint>
#include <string>

namespace server {

// One row of the players table: identity, currencies, progress counters and clocks.
struct Player {
    std::int64_t id = 0;
    std::string deviceId;
    std::string socialId;
    std::string gamePlayerId;
    std::string userKey;
    std::string name;
    std::string picture;
    std::string email;
    std::string language;
    std::string country;
    std::string agent;
    int avatarType = 0;
    int coin = 0;
    int life = 0;
    int lifeMax = 0;
    std::int64_t lifeTime = 0;  // when the refill clock last started or ticked
    int hint = -1;              // -1 until the items are unlocked
    int stage = 0;              // highest ordinary stage cleared with a star
    int rateCount = 0;
    std::int64_t lastAdTime = 0;
    int totalPaymentCents = 0;
    int oneMoreCount = 0;    // one more chances earned with a video
    int oneMorePayment = 0;  // one more chances bought with gems
    std::int64_t createdAt = 0;
    std::int64_t lastSeen = 0;
    std::int64_t firstOfferAt = 0;  // 0 until the first-purchase offer has started

    bool operator==(const Player&) const = default;
};

}  // namespace server
