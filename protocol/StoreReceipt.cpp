/*
 * Turns a purchase receipt into compact JSON and back. Writing streams the members in one fixed
 * order, so equal receipts give identical bytes, which matters because the signature covers those
 * bytes. Reading builds a document first and fills a receipt only once all four members are there
 * with the right type; members with other names are ignored.
 */
#include "protocol/StoreReceipt.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace protocol {

std::string StoreReceipt::toPayload() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("orderid");
    writer.String(orderId.data(), static_cast<rapidjson::SizeType>(orderId.size()));
    writer.Key("productid");
    writer.String(productId.data(), static_cast<rapidjson::SizeType>(productId.size()));
    writer.Key("token");
    writer.String(token.data(), static_cast<rapidjson::SizeType>(token.size()));
    writer.Key("purchasetime");
    writer.Int64(purchaseTimeMs);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::optional<StoreReceipt> StoreReceipt::parse(std::string_view payload) {
    rapidjson::Document doc;
    // Without this flag the parser recurses for each nesting level, and deep input could use up
    // the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(payload.data(), payload.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        return std::nullopt;
    }
    auto text = [&](const char* name) -> std::optional<std::string> {
        auto it = doc.FindMember(name);
        if (it == doc.MemberEnd() || !it->value.IsString()) {
            return std::nullopt;
        }
        // The explicit length keeps a text with an embedded NUL whole.
        return std::string(it->value.GetString(), it->value.GetStringLength());
    };
    std::optional<std::string> order = text("orderid");
    std::optional<std::string> product = text("productid");
    std::optional<std::string> token = text("token");
    auto time = doc.FindMember("purchasetime");
    // IsInt64 also refuses 1.0 and numbers beyond 64 bits, so GetInt64 below is exact.
    if (!order || !product || !token || time == doc.MemberEnd() || !time->value.IsInt64()) {
        return std::nullopt;
    }
    StoreReceipt receipt;
    receipt.orderId = std::move(*order);
    receipt.productId = std::move(*product);
    receipt.token = std::move(*token);
    receipt.purchaseTimeMs = time->value.GetInt64();
    return receipt;
}

}  // namespace protocol
