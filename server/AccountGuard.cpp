/*
 * Decides whether a signed social login counts and whether a device may open another account, with
 * both memories kept in the database. mayOpenAccount only counts rows; the limit fills up only if
 * accountOpened is called for each account made.
 */
#include "server/AccountGuard.h"

#include "protocol/SignedIdentity.h"
#include "server/Statement.h"

namespace server {

bool AccountGuard::verifiedSocialId(CommandContext& ctx, const std::string& userId,
                                    const std::string& deviceId, const std::string& token) {
    // Without a configured verifier no social id can be proven, so each one is refused.
    if (userId.empty() || deviceId.empty() || !ctx.services.receiptVerifier) {
        return false;
    }
    const std::optional<protocol::SignedIdentity> identity =
        protocol::SignedIdentity::open(token, *ctx.services.receiptVerifier);
    if (!identity || identity->userId != userId || identity->deviceId != deviceId ||
        identity->issuedAt < ctx.now - kIdentityLifetimeSeconds ||
        identity->issuedAt > ctx.now + kIdentityAheadSeconds) {
        return false;
    }
    Statement newest(ctx.db(), "SELECT issued_at FROM social_logins WHERE social_id = ?");
    newest.bind(1, userId);
    // Only a strictly older statement is refused, so the same token can be used again for later
    // logins.
    if (newest.step() && identity->issuedAt < newest.int64At(0)) {
        return false;
    }
    Statement keep(ctx.db(),
                   "INSERT INTO social_logins (social_id, issued_at) VALUES (?, ?) ON CONFLICT "
                   "(social_id) DO UPDATE SET issued_at = excluded.issued_at");
    keep.bind(1, userId).bind(2, identity->issuedAt);
    keep.run();
    return true;
}

bool AccountGuard::mayOpenAccount(CommandContext& ctx, const std::string& deviceId) {
    Statement st(ctx.db(),
                 "SELECT COUNT(*) FROM new_accounts WHERE device_id = ? AND created_at > ?");
    // A sliding 24 hours, not a calendar day: with three rows newer than that, a fourth account
    // has to wait until the oldest ages out.
    st.bind(1, deviceId).bind(2, ctx.now - 86400);
    return st.step() && st.intAt(0) < kNewAccountsPerDevicePerDay;
}

void AccountGuard::accountOpened(CommandContext& ctx, const std::string& deviceId) {
    // Deletes just the rows that the count in mayOpenAccount already ignores, so the limit is
    // unaffected.
    Statement forget(ctx.db(), "DELETE FROM new_accounts WHERE device_id = ? AND created_at <= ?");
    forget.bind(1, deviceId).bind(2, ctx.now - 86400);
    forget.run();
    Statement st(ctx.db(), "INSERT INTO new_accounts (device_id, created_at) VALUES (?, ?)");
    st.bind(1, deviceId).bind(2, ctx.now);
    st.run();
}

}  // namespace server
