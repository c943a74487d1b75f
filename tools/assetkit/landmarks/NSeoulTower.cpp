/*
 * Stacks a tower on a hill, with y growing downward. The hill and its trees come first, then the
 * base, shaft, drum, upper deck and striped mast, with the drum covering the top of the shaft.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A white tower with a wide glass drum on a wooded round mountain, the mast striped red.
void paintNSeoulTower(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.5, 1.0);
    cairo_curve_to(cr, -0.4, 0.72, -0.2, 0.62, 0.0, 0.62);
    cairo_curve_to(cr, 0.2, 0.62, 0.4, 0.72, 0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.2), lw);
    for (int i = 0; i < 7; ++i) {
        // The cosine bends the row to follow the round hill: y is 0.72 at x = 0 and about 0.77 at
        // x = -0.36 and 0.36.
        double x = -0.36 + i * 0.12, y = 0.86 - 0.14 * std::cos(x * 2.4);
        Paint::ellipse(cr, x, y, 0.05, 0.04);
        Paint::outlined(cr, pal::green.darker(0.05), lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.1, 0.56, 0.2, 0.08, c.darker(0.1), lw);
    const double shaft[] = {-0.05, 0.58, -0.035, 0.34, 0.035, 0.34, 0.05, 0.58};
    Paint::polygon(cr, shaft, 4);
    Paint::outlined(cr, c, lw);
    const double drum[] = {-0.1, 0.36, -0.12, 0.26, 0.12, 0.26, 0.1, 0.36};
    Paint::polygon(cr, drum, 4);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.11, 0.29, 0.22, 0.04, pal::sky.darker(0.2), lw * 0.6);
    Paint::outlinedRect(cr, -0.07, 0.22, 0.14, 0.04, c.darker(0.05), lw * 0.8);
    for (int i = 0; i < 4; ++i) {
        // The step equals the stripe height, so the stripes touch, and the fourth ends at 0.04 + 4
        // * 0.045 = 0.22, the top of the upper deck.
        double y = 0.04 + i * 0.045;
        Paint::outlinedRect(cr, -0.015, y, 0.03, 0.045, i % 2 == 0 ? pal::red : pal::white,
                            lw * 0.4);
    }
}

}  // namespace assetkit::landmarks
