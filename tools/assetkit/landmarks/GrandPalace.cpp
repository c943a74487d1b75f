/*
 * Draws a palace hall, then three shrinking roof tiers from the lowest up, then the spires over
 * the finished roofs. Each tier is outlined, edged again in the main colour and given curled eave
 * ends.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A white throne hall under stacked steep Thai roofs of red and green tiles with golden finials,
// three slender gilded spires rising out of its ridge.
void paintGrandPalace(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.46, 0.66, 0.92, 0.34, pal::white.darker(0.04), lw);
    for (int i = 0; i < 7; ++i) {
        archOpening(cr, -0.42 + i * 0.125, 0.72, 0.06, 0.2, c.darker(0.2), lw * 0.5);
    }
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers step up by 0.09 but are 0.12 high, so each overlaps the one below by 0.03. The
        // eaves lie at 0.66, 0.57 and 0.48, and the last ridge is at 0.36.
        double y = 0.66 - tier * 0.09, half = 0.46 - tier * 0.1;
        const double roof[] = {-half - 0.04, y,        -half * 0.55, y - 0.12,
                               half * 0.55,  y - 0.12, half + 0.04,  y};
        Paint::polygon(cr, roof, 4);
        Paint::outlined(cr, tier % 2 == 0 ? pal::red.darker(0.1) : pal::green.darker(0.2), lw);
        Paint::polygon(cr, roof, 4);
        c.set(cr);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
        for (int s : {-1, 1}) {
            cairo_move_to(cr, (half + 0.04) * s, y);
            cairo_curve_to(cr, (half + 0.07) * s, y - 0.01, (half + 0.07) * s, y - 0.04,
                           (half + 0.06) * s, y - 0.06);
        }
        beam(cr, c, lw * 0.9);
    }
    for (double x : {-0.22, 0.0, 0.22}) {
        // The exact comparison works because x comes straight from the literal 0.0 in the list,
        // not from arithmetic.
        double top = x == 0.0 ? 0.0 : 0.12;
        const double spire[] = {x - 0.06, 0.42,     x - 0.03, 0.32,     x,
                                top,      x + 0.03, 0.32,     x + 0.06, 0.42};
        Paint::polygon(cr, spire, 5);
        Paint::outlined(cr, c, lw * 0.8);
        // Rings stop short of the tip, so the taller middle spire gets six and the side ones four.
        for (double y = 0.36; y > top + 0.05; y -= 0.06) {
            cairo_move_to(cr, x - 0.02, y);
            cairo_line_to(cr, x + 0.02, y);
        }
        c.darker(0.3).set(cr);
        cairo_set_line_width(cr, lw * 0.3);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::landmarks
