/*
 * Percent-encodes bytes, reverses that, and splits form bodies into decoded name and value pairs.
 * Form parsing cuts at the separators first and decodes each piece afterwards, so an encoded
 * separator inside a value stays data. One bad escape makes the whole body fail.
 */
#include "protocol/UrlCoding.h"

namespace protocol {

namespace {

// Gives -1 for anything but a hexadecimal digit, so callers test the sign; 'b' and 'B' both give
// 11.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlCoding::encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // As a signed char, a byte above 0x7f would give a negative index into kHex; unsigned,
        // 0xE9 gives 14 and 9, hence "%e9".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> UrlCoding::decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" fails as 0 + 2 >= 2, "%41" passes.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(hi * 16 + lo);
            // Skips the two digits; the loop's own step passes the "%".
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<UrlCoding::Fields> UrlCoding::parseForm(std::string_view body) {
    Fields fields;
    std::size_t start = 0;
    // The start may equal the size after a trailing "&": for "a=1&" the last pass sees an empty
    // part at 4, skips it and ends with start at 5.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view part = body.substr(start, end - start);
        if (!part.empty()) {
            const std::size_t eq = part.find('=');
            // Without "=", the whole part is the name and the value is empty. Only the first "="
            // splits, so "a=b=c" gives "a" and "b=c".
            const std::string_view rawName = part.substr(0, eq);
            const std::string_view rawValue =
                eq == std::string_view::npos ? std::string_view{} : part.substr(eq + 1);
            std::optional<std::string> name = decode(rawName, true);
            std::optional<std::string> value = decode(rawValue, true);
            if (!name || !value) {
                return std::nullopt;
            }
            fields.emplace_back(std::move(*name), std::move(*value));
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace protocol
