/*
 * Draws the tower as a single closed outline with the base arch bitten out of it, then lays the
 * platforms and the mast over it.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintEiffelTower(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    cairo_move_to(cr, -0.36, 1.0);
    cairo_curve_to(cr, -0.2, 0.7, -0.06, 0.35, -0.03, 0.05);
    cairo_line_to(cr, 0.03, 0.05);
    cairo_curve_to(cr, 0.06, 0.35, 0.2, 0.7, 0.36, 1.0);
    cairo_line_to(cr, 0.18, 1.0);
    cairo_curve_to(cr, 0.1, 0.85, -0.1, 0.85, -0.18, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (double yy : {0.7, 0.42}) {
        double half = 0.22 * (1.1 - yy) + 0.03;
        Paint::outlinedRect(cr, -half - 0.03, yy, 2 * half + 0.06, 0.04, d, lw * 0.7);
    }
    // The mast ends at y = -0.04, above the zero line, so the drawing needs a little room over its
    // top.
    cairo_move_to(cr, 0, 0.05);
    cairo_line_to(cr, 0, -0.04);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
