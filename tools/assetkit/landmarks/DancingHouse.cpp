/*
 * Paints the curved glass tower first and the upright one after it, the two meeting at x = 0.02 on
 * the ground, then fills the windows as a batch and rests the crown on the roof.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Two towers leaning into each other like dancers: one pinched glass, one upright with a
// crown of twisted metal.
void paintDancingHouse(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.42, 1.0);
    cairo_curve_to(cr, -0.3, 0.8, -0.02, 0.62, -0.1, 0.3);
    cairo_curve_to(cr, -0.14, 0.18, -0.3, 0.2, -0.38, 0.22);
    cairo_line_to(cr, -0.02, 0.14);
    cairo_curve_to(cr, 0.06, 0.4, -0.02, 0.7, 0.02, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::sky.lighter(0.35), lw);
    const double tower[] = {0.02, 1.0, 0.02, 0.24, 0.44, 0.2, 0.44, 1.0};
    Paint::polygon(cr, tower, 4);
    Paint::outlined(cr, c, lw);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Odd rows shift right by 0.03; even then the last window ends at 0.07 + 0.24 + 0.03 +
            // 0.07 = 0.41, inside the wall's edge at 0.44.
            double wobble = (row % 2) * 0.03;
            cairo_rectangle(cr, 0.07 + col * 0.12 + wobble, 0.3 + row * 0.1, 0.07, 0.05);
        }
    }
    c.darker(0.4).set(cr);
    cairo_fill(cr);
    Paint::ellipse(cr, 0.24, 0.15, 0.14, 0.07);
    Paint::outlined(cr, pal::grey.darker(0.1), lw);
}

}  // namespace assetkit::landmarks
