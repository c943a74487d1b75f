#pragma once

#include "server/CommandTable.h"

namespace server {

// Purchases ("payment/postBuyProduct", with gems or through the store) and rewarded videos
// ("postAdPlay", "postAdReward").
class ShopCommands {
  public:
    static void registerIn(CommandTable& table);

    static void postBuyProduct(CommandContext& ctx);
    static void postAdPlay(CommandContext& ctx);
    static void postAdReward(CommandContext& ctx);

  private:
    static void buyWithGems(CommandContext& ctx);
    static void buyFromStore(CommandContext& ctx);
};

}  // namespace server
