#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace protocol {

// Percent-encoding as the wire format uses it, and the form bodies built from it.
class UrlCoding {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Every byte other than ASCII letters, digits and "-", ".", "_", "~" becomes "%" and two
    // lower-case hexadecimal digits.
    static std::string encode(std::string_view text);
    // Undoes percent-encoding (either letter case); with `plusIsSpace`, "+" stands for a space
    // as in form bodies. Empty when a "%" is not followed by two hexadecimal digits.
    static std::optional<std::string> decode(std::string_view text, bool plusIsSpace);
    // Splits an application/x-www-form-urlencoded body into its fields, in order. Empty when
    // any name or value is badly encoded.
    static std::optional<Fields> parseForm(std::string_view body);
};

}  // namespace protocol
