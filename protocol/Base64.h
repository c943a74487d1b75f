#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// Standard base64 (RFC 4648 alphabet, "=" padding). Decoding is strict: no white space, no
// missing padding and no stray characters, so two texts never decode to the same bytes.
class Base64 {
  public:
    static std::string encode(std::string_view bytes);
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace protocol
