/*
 * Builds the hall upwards, terraces first and then three storeys of drum and roof, each painted
 * over the tip of the one below. The table of storeys must therefore stay in order from the lowest
 * to the highest.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The round hall of prayer: three deep blue conical roofs stacked over red round drums, a gilded
// knob on top, standing on three tiers of white marble terrace with balustrades.
void paintTempleOfHeaven(cairo_t* cr, const Colour& c, double lw) {
    Colour marble = pal::white.darker(0.04);
    for (int i = 0; i < 3; ++i) {
        double half = 0.48 - i * 0.08, y = 0.94 - i * 0.06;
        Paint::outlinedRect(cr, -half, y, 2 * half, 0.06, marble, lw * 0.8);
        // Posts stand 0.02 above their terrace. The next terrace is painted over the inner ones,
        // so they stay visible only near the ends.
        for (double x = -half + 0.02; x < half; x += 0.04) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y - 0.02);
        }
        pal::outline.alpha(0.6).set(cr);
        cairo_set_line_width(cr, lw * 0.3);
        cairo_stroke(cr);
    }
    Colour wall = pal::red.mix(c, 0.2);
    Colour tile = c.darker(0.1);
    // Each row is half-width, base and drum height. The first roof peaks at 0.80 - 0.14 - 0.13 =
    // 0.53, and the second drum, with its base at 0.56, hides that tip.
    const double tiers[][3] = {{0.36, 0.8, 0.14}, {0.28, 0.56, 0.1}, {0.2, 0.36, 0.08}};
    for (const auto& t : tiers) {
        double half = t[0], base = t[1], h = t[2];
        Paint::outlinedRect(cr, -half * 0.85, base - h, half * 1.7, h, wall, lw);
        // Gives five pillars, from -0.7 to 0.7 of half; the limit of 0.75 keeps rounding from
        // losing the last.
        for (double x = -half * 0.7; x < half * 0.75; x += half * 0.35) {
            Paint::outlinedRect(cr, x - 0.008, base - h + 0.01, 0.016, h - 0.02,
                                pal::gold.darker(0.2), lw * 0.25);
        }
        double top = base - h;
        cairo_move_to(cr, -half - 0.06, top + 0.01);
        cairo_curve_to(cr, -half * 0.7, top - 0.03, -half * 0.3, top - 0.1, 0.0, top - 0.13);
        cairo_curve_to(cr, half * 0.3, top - 0.1, half * 0.7, top - 0.03, half + 0.06, top + 0.01);
        cairo_close_path(cr);
        Paint::outlined(cr, tile, lw);
        cairo_move_to(cr, -half - 0.05, top + 0.005);
        cairo_line_to(cr, half + 0.05, top + 0.005);
        pal::gold.set(cr);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
    }
    Paint::ellipse(cr, 0, 0.14, 0.035, 0.035);
    Paint::outlined(cr, pal::gold, lw * 0.6);
    Paint::outlinedRect(cr, -0.008, 0.05, 0.016, 0.06, pal::gold, lw * 0.3);
}

}  // namespace assetkit::landmarks
