/*
 * Encoding packs three bytes into a 24-bit number and cuts it into four 6-bit alphabet indexes;
 * decoding goes back through a reverse table built from the same alphabet at compile time.
 * Decoding gives no partial result: one bad character, misplaced "=" or non-zero spare bit refuses
 * the whole text.
 */
#include "protocol/Base64.h"

#include <array>
#include <cstdint>

namespace protocol {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet map to -1, because 0 is a real value, that of 'A'.
constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> table{};
    for (int& v : table) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

constexpr std::array<int, 256> kReverse = makeReverse();

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                                (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // A single byte fills two characters, the second with four zero bits at its end: "M" is 77,
    // giving indexes 19 and 16, so "TQ==".
    if (rest == 1) {
        const std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                                (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Padding only closes the final group, and only its last one or two places.
                if (!last || k < 2) {
                    return std::nullopt;
                }
                ++padding;
                v[k] = 0;
                continue;
            }
            // A character after "=" in the same group, as in "TQ=A", is refused.
            if (padding > 0) {
                return std::nullopt;
            }
            v[k] = kReverse[static_cast<unsigned char>(c)];
            if (v[k] < 0) {
                return std::nullopt;
            }
        }
        const std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += static_cast<char>((n >> 16) & 0xff);
        // With two "=" only the top byte counts, and the other 16 bits must be zero: "TQ==" gives
        // "M", while "TR==" would give the same byte with bit 12 set and is refused.
        if (padding < 2) {
            out += static_cast<char>((n >> 8) & 0xff);
        } else if ((n & 0xffff) != 0) {
            return std::nullopt;  // unused bits must be zero
        }
        // With one "=" the low byte must be zero in the same way: "TWE=" gives "Ma", "TWF=" is
        // refused.
        if (padding < 1) {
            out += static_cast<char>(n & 0xff);
        } else if (padding == 1 && (n & 0xff) != 0) {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace protocol
