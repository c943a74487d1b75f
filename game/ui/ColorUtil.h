#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Types.h"

// Colour conversions from the hexadecimal forms the data files and code use.
class ColorUtil {
  public:
    // "RRGGBB" (hex digits, no prefix); an empty text gives white.
    static engine::Color3B getHexStrToColor(const std::string& text);
    static engine::Color3B getHexToColor3B(std::uint32_t rgb);
    static engine::Color4B getHexToColor4B(std::uint32_t rgba);
};
