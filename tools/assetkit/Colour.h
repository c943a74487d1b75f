/*
 * Provides the colour value that the drawing code passes around, and the shared palette made from
 * it. Colours usually start as 0xRRGGBB, are varied by functions that return a new value, and end
 * in set(), which hands them to cairo. Components are not clamped on the way; rgb() alone clamps,
 * when it packs a colour back into an integer.
 */
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace assetkit {

// An RGBA colour with components in 0..1.
struct Colour {
    // The default is opaque black.
    double r = 0, g = 0, b = 0, a = 1;

    // Each byte is divided by 255, so 0xFF8A2B gives 1.0, about 0.541 and about 0.169. Being
    // constexpr, it lets the palette below be computed at compile time.
    static constexpr Colour hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    // A straight line between two colours, alpha included: t = 0 gives this colour and t = 1 gives
    // o. A t outside 0..1 runs past the ends.
    Colour mix(const Colour& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Mixes towards white that has this colour's own alpha, so transparency is unchanged. A
    // component of 0.2 with t = 0.5 becomes 0.6.
    Colour lighter(double t) const { return mix({1, 1, 1, a}, t); }
    // The same towards black: 0.8 with t = 0.25 becomes 0.6.
    Colour darker(double t) const { return mix({0, 0, 0, a}, t); }
    // Replaces the alpha and does not multiply it, so a colour that was already half transparent
    // loses its old value.
    Colour alpha(double na) const { return {r, g, b, na}; }
    // Sets the context's source, which stays in force until another source is set, so one call can
    // serve several fills.
    void set(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    // Drops alpha. Adding 0.5 rounds to the nearest step, so 0.5 becomes 128, and a colour made by
    // hex() comes back as the same number.
    uint32_t rgb() const {
        auto c = [](double v) {
            return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
        };
        return (c(r) << 16) | (c(g) << 8) | c(b);
    }
};

// The shared palette every picture draws from, so screens look like one game.
namespace pal {
// Inline constants are one object across all files that include this header. Pictures copy the
// values when they are planned or drawn, so an edit here shows once the assets are generated
// again.
inline constexpr Colour outline = Colour::hex(0x4A2410);
inline constexpr Colour brown = Colour::hex(0x8B4A1F);
inline constexpr Colour wood = Colour::hex(0xC77B3A);
inline constexpr Colour cream = Colour::hex(0xFFF1D6);
inline constexpr Colour paper = Colour::hex(0xFBE3B8);
inline constexpr Colour yellow = Colour::hex(0xFFC83D);
inline constexpr Colour orange = Colour::hex(0xFF8A2B);
inline constexpr Colour red = Colour::hex(0xE8474C);
inline constexpr Colour pink = Colour::hex(0xFF6FA5);
inline constexpr Colour green = Colour::hex(0x6CC24A);
inline constexpr Colour teal = Colour::hex(0x2EC4B6);
inline constexpr Colour sky = Colour::hex(0x5AB8FF);
inline constexpr Colour blue = Colour::hex(0x2F7DE1);
inline constexpr Colour navy = Colour::hex(0x23145A);
inline constexpr Colour purple = Colour::hex(0x8E5BD8);
inline constexpr Colour white = Colour::hex(0xFFFFFF);
inline constexpr Colour grey = Colour::hex(0x9AA0A6);
inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour gold = Colour::hex(0xFFB400);
// The colours props in stage pictures wear.
inline constexpr Colour props[] = {red, orange, yellow, green, teal,
                                   sky, blue,   purple, pink,  brown};
}  // namespace pal

}  // namespace assetkit
