/*
 * Turns an identity into a JSON payload and a signed token, and back. toToken() signs the payload
 * bytes and sends those same bytes along, so open() verifies what it received and never has to
 * rebuild the JSON. Only a verified payload reaches parse() from open(), while parse() called
 * directly checks just the form.
 */
#include "protocol/SignedIdentity.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "protocol/Base64.h"

namespace protocol {

namespace {

// Written by toPayload() and demanded by parse(), so a signed payload of another kind is refused
// even though its signature is good.
constexpr std::string_view kKind = "identity";
constexpr std::size_t kMaxTokenBytes = 2048;

}  // namespace

std::string SignedIdentity::toPayload() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Passes the length, so a value need not end in a null and may contain one.
    const auto text = [&](const char* key, std::string_view value) {
        writer.Key(key);
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    text("kind", kKind);
    text("userid", userId);
    text("deviceid", deviceId);
    writer.Key("issued");
    writer.Int64(issuedAt);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::optional<SignedIdentity> SignedIdentity::parse(std::string_view payload) {
    rapidjson::Document doc;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(payload.data(), payload.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        return std::nullopt;
    }
    const auto text = [&](const char* name) -> std::optional<std::string> {
        auto it = doc.FindMember(name);
        if (it == doc.MemberEnd() || !it->value.IsString()) {
            return std::nullopt;
        }
        return std::string(it->value.GetString(), it->value.GetStringLength());
    };
    const std::optional<std::string> kind = text("kind");
    std::optional<std::string> user = text("userid");
    std::optional<std::string> device = text("deviceid");
    auto issued = doc.FindMember("issued");
    // An absent kind is an empty optional, which is unequal to kKind and so fails here too. An
    // issued value such as 1.5 or "7" is not an Int64 and is refused.
    if (kind != kKind || !user || !device || issued == doc.MemberEnd() ||
        !issued->value.IsInt64()) {
        return std::nullopt;
    }
    SignedIdentity identity;
    identity.userId = std::move(*user);
    identity.deviceId = std::move(*device);
    identity.issuedAt = issued->value.GetInt64();
    return identity;
}

std::string SignedIdentity::toToken(const ReceiptSigner& signer) const {
    const std::string payload = toPayload();
    const std::string signature = signer.sign(payload);
    if (signature.empty()) {
        return "";
    }
    return Base64::encode(payload) + "." + signature;
}

std::optional<SignedIdentity> SignedIdentity::open(std::string_view token,
                                                   const ReceiptVerifier& verifier) {
    // The base64 alphabet has no dot, so the first one is the separator; a second would land in
    // the signature part and fail its decoding.
    const std::size_t dot = token.find('.');
    if (token.size() > kMaxTokenBytes || dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> payload = Base64::decode(token.substr(0, dot));
    if (!payload || !verifier.verify(*payload, token.substr(dot + 1))) {
        return std::nullopt;
    }
    return parse(*payload);
}

}  // namespace protocol
