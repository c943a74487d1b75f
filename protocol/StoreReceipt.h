#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// A purchase receipt as the store of the desktop host issues it. Its payload is the compact
// JSON {"orderid","productid","token","purchasetime"}; the host signs the payload bytes
// (ReceiptSigner) and sends payload and signature with the purchase, the server checks them
// (ReceiptVerifier) before it grants anything.
struct StoreReceipt {
    std::string orderId;
    std::string productId;
    std::string token;
    std::int64_t purchaseTimeMs = 0;

    std::string toPayload() const;
    // Empty when the payload is not such an object with string ids and an integer time.
    static std::optional<StoreReceipt> parse(std::string_view payload);
};

}  // namespace protocol
