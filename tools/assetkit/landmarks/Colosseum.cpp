/*
 * Fills the wall with its sloping top first, then collects three rows of seven arches in one path
 * and fills them together in a darker shade.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintColosseum(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.48, 1.0);
    cairo_line_to(cr, -0.48, 0.38);
    cairo_curve_to(cr, -0.2, 0.3, 0.2, 0.3, 0.48, 0.22);
    cairo_line_to(cr, 0.48, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 7; ++i) {
            double x = -0.42 + i * 0.13;
            double y = 0.5 + r * 0.16;
            // Each arch is its own closed subpath. The half circle starts where the left side ends
            // and tops out at y, so the row at 0.5 spans 0.5 to 0.61.
            cairo_move_to(cr, x, y + 0.11);
            cairo_line_to(cr, x, y + 0.04);
            cairo_arc(cr, x + 0.04, y + 0.04, 0.04, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 0.08, y + 0.11);
            cairo_close_path(cr);
        }
    }
    c.darker(0.45).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
