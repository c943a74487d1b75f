#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"

namespace server {

// Gifts the operators hand out, and the welcome-back gift of a player who was away a week.
class GiftStore {
  public:
    struct AdminGift {
        std::int64_t id = 0;
        std::int64_t playerId = 0;
        std::string title;
        std::string description;  // a text code of the game's texts
        int type = 1;             // 2 shows the tearful face, anything else the happy one
        int category = 4;         // 3 or 9 lives, 4 gems, 5 hints
        int subcategory = 0;
        int amount = 0;
        bool claimed = false;
    };
    struct WelcomeGift {
        std::int64_t id = 0;
        int amount = 0;
        bool claimed = false;
    };

    static std::int64_t addAdminGift(Database& db, const AdminGift& gift, std::int64_t now);
    static std::optional<AdminGift> adminGift(Database& db, std::int64_t playerId,
                                              std::int64_t giftId);
    static void claimAdminGift(Database& db, std::int64_t giftId, std::int64_t now);
    // The unclaimed gifts' indices, oldest first.
    static std::vector<std::int64_t> openAdminGifts(Database& db, std::int64_t playerId);

    static void offerWelcomeGift(Database& db, std::int64_t playerId, int amount, std::int64_t now);
    // The open welcome-back gift, or else the one claimed last.
    static std::optional<WelcomeGift> welcomeGift(Database& db, std::int64_t playerId);
    static void claimWelcomeGift(Database& db, std::int64_t giftId, std::int64_t now);
};

}  // namespace server
