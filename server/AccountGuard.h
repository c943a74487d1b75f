#pragma once

#include <cstdint>
#include <string>

#include "server/CommandContext.h"

namespace server {

// What stands between a connect and an account: a social id counts only with the host's
// signed statement of it, and one device opens only a few new accounts a day.
class AccountGuard {
  public:
    // A statement is good this long after it was made, and a little ahead of this clock (the
    // host and an automated game's server count time apart).
    static constexpr std::int64_t kIdentityLifetimeSeconds = 30 * 86400;
    static constexpr std::int64_t kIdentityAheadSeconds = 86400;
    static constexpr int kNewAccountsPerDevicePerDay = 3;

    // Whether `token` is the host's signature of this social id on this device, recent, and
    // no older than the newest one already seen for the id (an older one was replaced by a
    // later login). Remembers it as the newest.
    static bool verifiedSocialId(CommandContext& ctx, const std::string& userId,
                                 const std::string& deviceId, const std::string& token);
    static bool mayOpenAccount(CommandContext& ctx, const std::string& deviceId);
    static void accountOpened(CommandContext& ctx, const std::string& deviceId);
};

}  // namespace server
