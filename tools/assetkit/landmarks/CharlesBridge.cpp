/*
 * Paints the bridge from the water up, cutting the arches out of the body's own outline so that
 * what was painted behind shows through them.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Stone arches on piers, statues along the parapet and a gate tower at one end.
void paintCharlesBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.78);
    cairo_move_to(cr, -0.5, 0.56);
    cairo_line_to(cr, 0.5, 0.56);
    cairo_line_to(cr, 0.5, 1.0);
    // Runs right to left because the path has just come down the right end. For i = 3 the opening
    // goes from 0.47 to 0.28 and its curve peaks at y = 0.79; neighbouring openings leave a pier
    // 0.06 wide.
    for (int i = 3; i >= 0; --i) {
        double left = -0.5 + i * 0.25, right = left + 0.25;
        cairo_line_to(cr, right - 0.03, 1.0);
        cairo_curve_to(cr, right - 0.03, 0.72, left + 0.03, 0.72, left + 0.03, 1.0);
    }
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.5, 0.52, 1.0, 0.05, c.darker(0.2), lw);
    for (int i = 0; i < 4; ++i) {
        double sx = -0.3 + i * 0.2;
        Paint::outlinedRect(cr, sx - 0.012, 0.44, 0.024, 0.08, c.darker(0.45), lw * 0.6);
        Paint::ellipse(cr, sx, 0.43, 0.015, 0.015);
        Paint::outlined(cr, c.darker(0.45), lw * 0.6);
    }
    Paint::outlinedRect(cr, -0.5, 0.12, 0.16, 0.44, c.darker(0.1), lw);
    tri(cr, -0.52, 0.13, -0.42, -0.02, -0.32, 0.13, c.darker(0.4), lw);
    Paint::roundRect(cr, -0.46, 0.38, 0.08, 0.18, 0.03);
    Paint::outlined(cr, c.darker(0.5), lw);
}

}  // namespace assetkit::landmarks
