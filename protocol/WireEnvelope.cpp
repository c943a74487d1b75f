/*
 * Wraps JSON text for the wire and unwraps it: requests are enciphered, then URL-encoded into one
 * form field, while answers are the bare cipher text. Both sides need the same key text.
 */
#include "protocol/WireEnvelope.h"

#include "protocol/Cipher.h"
#include "protocol/UrlCoding.h"

namespace protocol {

std::string WireEnvelope::requestBody(std::string_view keyText, std::string_view json) {
    std::string body(kFormField);
    body += '=';
    body += UrlCoding::encode(Cipher::encode(keyText, json));
    return body;
}

std::optional<std::string> WireEnvelope::openRequestBody(std::string_view keyText,
                                                         std::string_view body) {
    std::optional<UrlCoding::Fields> fields = UrlCoding::parseForm(body);
    if (!fields) {
        return std::nullopt;
    }
    // The first field with the right name decides; a later copy is not tried even if this one
    // fails.
    for (const auto& [name, value] : *fields) {
        if (name == kFormField) {
            std::string json = Cipher::decode(keyText, value);
            // Empty text is the sign of a failed decipher, so it can't count as a valid request.
            if (json.empty()) {
                return std::nullopt;
            }
            return json;
        }
    }
    return std::nullopt;
}

std::string WireEnvelope::answerBody(std::string_view keyText, std::string_view json) {
    return Cipher::encode(keyText, json);
}

std::string WireEnvelope::openAnswerBody(std::string_view keyText, std::string_view body) {
    return Cipher::decode(keyText, body);
}

}  // namespace protocol
