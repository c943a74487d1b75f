/*
 * Builds a front view from back to front in a space where x runs from about -0.5 to 0.5 and y
 * grows downwards to the ground at 1.0, so later shapes cover earlier ones.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A stone parliament with corner towers under a glass dome ribbed like a lantern.
void paintReichstag(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.48, 0.55, 0.96, 0.45, c, lw);
    for (int s : {-1, 1}) {
        // The x is a left edge, so only the right tower is pulled in by its width: they span -0.48
        // to -0.32 and 0.32 to 0.48.
        Paint::outlinedRect(cr, s * 0.48 - (s > 0 ? 0.16 : 0), 0.45, 0.16, 0.55, c.darker(0.1), lw);
    }
    columns(cr, -0.22, 0.62, 0.44, 0.3, 6, c.lighter(0.15), lw);
    tri(cr, -0.26, 0.62, 0, 0.52, 0.26, 0.62, c.lighter(0.1), lw);
    cairo_arc(cr, 0, 0.52, 0.2, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::sky.lighter(0.45).alpha(0.9), lw);
    for (int i = 1; i < 6; ++i) {
        double a = M_PI + i * M_PI / 6;
        cairo_move_to(cr, 0, 0.52);
        cairo_line_to(cr, std::cos(a) * 0.2, 0.52 + std::sin(a) * 0.2 * 1.0);
    }
    for (double r : {0.07, 0.14}) {
        cairo_arc(cr, 0, 0.52, r, M_PI, 2 * M_PI);
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
