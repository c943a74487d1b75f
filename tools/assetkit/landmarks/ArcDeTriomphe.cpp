#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A massive square arch: one tall vault, sculpted groups on its pillars, a carved band and an
// attic of shields.
void paintArcDeTriomphe(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    cairo_move_to(cr, -0.38, 1.0);
    cairo_line_to(cr, -0.38, 0.25);
    cairo_line_to(cr, 0.38, 0.25);
    cairo_line_to(cr, 0.38, 1.0);
    cairo_line_to(cr, 0.14, 1.0);
    cairo_line_to(cr, 0.14, 0.62);
    cairo_arc_negative(cr, 0, 0.62, 0.14, 0, M_PI);
    cairo_line_to(cr, -0.14, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.42, 0.16, 0.84, 0.1, d, lw);
    Paint::outlinedRect(cr, -0.38, 0.34, 0.76, 0.04, d, lw * 0.6);
    // Sculpted groups on the pillars, the carved band under the attic and its shields.
    for (int s : {-1, 1}) {
        double x = 0.26 * s;
        Paint::outlinedRect(cr, x - 0.07, 0.66, 0.14, 0.18, c.darker(0.12), lw * 0.5);
        Paint::ellipse(cr, x, 0.71, 0.025, 0.025);
        Paint::outlined(cr, c.lighter(0.1), lw * 0.3);
        const double figure[] = {x - 0.04, 0.83, x - 0.02, 0.73, x + 0.02, 0.73, x + 0.04, 0.83};
        Paint::polygon(cr, figure, 4);
        Paint::outlined(cr, c.lighter(0.1), lw * 0.3);
        archOpening(cr, x - 0.035, 0.42, 0.07, 0.16, c.darker(0.15), lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.38, 0.27, 0.76, 0.06, c.darker(0.1), lw * 0.5);
    for (int i = 0; i < 9; ++i) {
        Paint::ellipse(cr, -0.32 + i * 0.08, 0.21, 0.018, 0.022);
        Paint::outlined(cr, c.lighter(0.15), lw * 0.3);
    }
}

}  // namespace assetkit::landmarks
