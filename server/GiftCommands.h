#pragma once

#include "server/CommandTable.h"

namespace server {

// Free rewards: the daily stamp, the hint unlock, the operators' gifts and the welcome-back
// gift. Each is granted once: the stamp per day, a gift per index, the unlock per player.
class GiftCommands {
  public:
    static void registerIn(CommandTable& table);

    static void getDailyStamp(CommandContext& ctx);
    static void postDailyStamp(CommandContext& ctx);
    static void postItemUnlock(CommandContext& ctx);
    static void getAdminGift(CommandContext& ctx);
    static void postAdminGift(CommandContext& ctx);
    static void getWelcomebackGift(CommandContext& ctx);
    static void postWelcomebackGift(CommandContext& ctx);
};

}  // namespace server
