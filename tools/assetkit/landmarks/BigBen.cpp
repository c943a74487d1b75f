#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A tall slim golden stone tower with panelled sides, a big white clock face near the top, the
// belfry above it and a steep dark spire with pinnacles, the parliament's long roofline at its
// foot.
void paintBigBen(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.02, 0.7, 0.52, 0.3, c.lighter(0.1), lw);
    for (int i = 0; i < 6; ++i) {
        tri(cr, 0.02 + i * 0.08, 0.71, 0.04 + i * 0.08, 0.64, 0.06 + i * 0.08, 0.71, d, lw * 0.4);
    }
    windows(cr, 0.0, 0.74, 0.48, 0.22, 6, 2, pal::navy.alpha(0.4));
    Paint::outlinedRect(cr, -0.1, 0.36, 0.2, 0.64, c, lw);
    for (double x = -0.06; x < 0.07; x += 0.04) {
        cairo_move_to(cr, x, 0.38);
        cairo_line_to(cr, x, 0.98);
    }
    d.set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.12, 0.2, 0.24, 0.17, c, lw);
    cairo_arc(cr, 0, 0.285, 0.075, 0, 2 * M_PI);
    Paint::outlined(cr, pal::cream, lw * 0.8);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 0.06 * std::cos(a), 0.285 + 0.06 * std::sin(a));
        cairo_line_to(cr, 0.07 * std::cos(a), 0.285 + 0.07 * std::sin(a));
    }
    cairo_move_to(cr, 0, 0.285);
    cairo_line_to(cr, 0, 0.235);
    cairo_move_to(cr, 0, 0.285);
    cairo_line_to(cr, 0.035, 0.3);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.1, 0.13, 0.2, 0.07, c.lighter(0.1), lw * 0.8);
    windows(cr, -0.09, 0.13, 0.18, 0.07, 3, 1, d.darker(0.3));
    const double spire[] = {-0.1, 0.13, 0.0, -0.02, 0.1, 0.13};
    Paint::polygon(cr, spire, 3);
    Paint::outlined(cr, pal::navy.mix(pal::grey, 0.5), lw);
    for (int s : {-1, 1}) {
        tri(cr, 0.1 * s - 0.02, 0.14, 0.1 * s, 0.06, 0.1 * s + 0.02, 0.14, c, lw * 0.5);
    }
}

}  // namespace assetkit::landmarks
