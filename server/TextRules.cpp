/*
 * Filters text one UTF-8 sequence at a time, dropping malformed bytes and control characters and
 * stopping at a byte or code point limit. Names and other fields go through the same filter with
 * different limits; names are then trimmed of spaces. The nickname test expects text that has
 * already been through the name rule.
 */
#include "server/TextRules.h"

namespace server {

namespace {

// Length of the valid UTF-8 sequence at `i`, or 0.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    unsigned int cp = 0;
    if (c < 0x80) {
        return 1;
    } else if ((c & 0xe0) == 0xc0) {
        len = 2;
        cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
        len = 3;
        cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; checking here also keeps the loop
    // below inside the view.
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xc0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    // A code point must use its shortest form: bytes C0 AF decode to 0x2F, which fits in one byte,
    // so they are refused.
    const bool overlong =
        (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        return 0;
    }
    return len;
}

bool isControl(std::string_view s, std::size_t i, std::size_t len) {
    if (len == 1) {
        const auto c = static_cast<unsigned char>(s[i]);
        return c < 0x20 || c == 0x7f;
    }
    // C1 controls U+0080..U+009F
    return len == 2 && static_cast<unsigned char>(s[i]) == 0xc2 &&
           static_cast<unsigned char>(s[i + 1]) < 0xa0;
}

std::string clean(std::string_view text, std::size_t maxBytes, std::size_t maxCodePoints) {
    std::string out;
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = sequenceLength(text, i);
        if (len == 0) {
            // Skips a single byte only, so a valid character right after a broken lead byte is
            // still found.
            ++i;
            continue;
        }
        if (!isControl(text, i, len)) {
            // Stops at the first character that does not fit rather than trying shorter ones
            // later, so the result has no gap caused by the limit.
            if (out.size() + len > maxBytes || points >= maxCodePoints) {
                break;
            }
            out.append(text.substr(i, len));
            ++points;
        }
        i += len;
    }
    return out;
}

}  // namespace

std::string TextRules::name(std::string_view text, std::size_t maxCodePoints) {
    // Four bytes is the longest UTF-8 sequence, so the code point count is the limit that decides.
    std::string out = clean(text, maxCodePoints * 4, maxCodePoints);
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

std::string TextRules::nicknameFault(std::string_view cleaned) {
    if (cleaned.empty()) {
        return "empty";
    }
    std::string lower(cleaned);
    // Folds ASCII letters only; bytes of longer sequences stay as they are.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The map keeps asking a player with one of these for a real name.
    if (lower == "me" || lower == "guest") {
        return "reserved";
    }
    return {};
}

std::string TextRules::field(std::string_view text, std::size_t maxBytes) {
    // Each code point takes at least one byte, so passing maxBytes for both limits leaves the byte
    // limit in charge.
    return clean(text, maxBytes, maxBytes);
}

}  // namespace server
