#pragma once

#include "server/CommandTable.h"

namespace server {

// "mobile/connect", "login", the profile loads ("getUserInfoAll", "getUserInfo",
// "getUserEpisode") and the account changes ("postNickName", "postUpdateAvatar").
class SessionCommands {
  public:
    static void registerIn(CommandTable& table);

    static void connect(CommandContext& ctx);
    static void login(CommandContext& ctx);
    static void getUserInfoAll(CommandContext& ctx);
    static void getUserInfo(CommandContext& ctx);
    static void getUserEpisode(CommandContext& ctx);
    static void postNickName(CommandContext& ctx);
    static void postUpdateAvatar(CommandContext& ctx);
};

}  // namespace server
