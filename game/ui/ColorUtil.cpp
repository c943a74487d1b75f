/*
 * Splits packed hexadecimal colours into byte channels, highest byte first; text is read into a
 * number and then takes the same path.
 */
#include "ui/ColorUtil.h"

#include <cctype>

engine::Color3B ColorUtil::getHexStrToColor(const std::string& text) {
    if (text.empty()) {
        return engine::Color3B::WHITE;
    }
    // The leading hex digits; anything after them is ignored, like a standard hex read.
    std::uint32_t v = 0;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isxdigit(u)) {
            break;
        }
        unsigned digit = std::isdigit(u) ? u - '0' : (std::tolower(u) - 'a' + 10u);
        // "FF8000" becomes 0xFF8000, hence 255, 128, 0. With more than six digits only the last
        // six count, and text that starts with a non-digit gives black, not white.
        v = (v << 4) | digit;
    }
    return getHexToColor3B(v);
}

engine::Color3B ColorUtil::getHexToColor3B(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
            static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF)};
}

engine::Color4B ColorUtil::getHexToColor4B(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>((rgba >> 24) & 0xFF),
            static_cast<std::uint8_t>((rgba >> 16) & 0xFF),
            static_cast<std::uint8_t>((rgba >> 8) & 0xFF), static_cast<std::uint8_t>(rgba & 0xFF)};
}
