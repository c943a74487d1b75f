#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/ReceiptSigner.h"
#include "protocol/ReceiptVerifier.h"

namespace protocol {

// A social login as the host vouches for it: the account's id, the device it was made on and
// when. The host signs it with the same key pair as its store receipts; the "kind" member
// keeps either from passing for the other. The token is "<base64 payload>.<base64 signature>".
struct SignedIdentity {
    std::string userId;
    std::string deviceId;
    std::int64_t issuedAt = 0;  // seconds since the Unix epoch

    std::string toPayload() const;
    // Empty when the payload is not such an object.
    static std::optional<SignedIdentity> parse(std::string_view payload);

    // "" when signing fails.
    std::string toToken(const ReceiptSigner& signer) const;
    // Empty unless the token is well formed and signed by the matching private key.
    static std::optional<SignedIdentity> open(std::string_view token,
                                              const ReceiptVerifier& verifier);
};

}  // namespace protocol
