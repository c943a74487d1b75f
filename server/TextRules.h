#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// How text from a client is kept: valid UTF-8 only, no control characters, within a size.
// Everything else, quotes and SQL-looking text included, is stored as it came.
class TextRules {
  public:
    // A display name: trimmed, at most `maxCodePoints` characters.
    static std::string name(std::string_view text, std::size_t maxCodePoints);
    // Any other field: at most `maxBytes` bytes, cut at a character boundary.
    static std::string field(std::string_view text, std::size_t maxBytes);
    // Why a cleaned name may not be chosen as a nickname: "empty" when nothing is left,
    // "reserved" for the placeholders a new player carries (any case). Empty when it may.
    static std::string nicknameFault(std::string_view cleaned);
};

}  // namespace server
