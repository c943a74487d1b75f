#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A plain fluted concrete column on a green hilltop, a ring of tall arched windows at its
// crown under a flat lantern.
void paintCoitTower(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.5, 1.0);
    cairo_curve_to(cr, -0.3, 0.84, 0.3, 0.84, 0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.22, 0.82, 0.44, 0.08, c.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.11, 0.16, 0.22, 0.68, c, lw);
    for (double x = -0.07; x < 0.08; x += 0.035) {
        cairo_move_to(cr, x, 0.3);
        cairo_line_to(cr, x, 0.82);
    }
    c.darker(0.25).set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        archOpening(cr, -0.095 + i * 0.05, 0.18, 0.04, 0.1, pal::navy.alpha(0.6), lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.125, 0.12, 0.25, 0.05, c.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.06, 0.06, 0.12, 0.06, c, lw * 0.8);
}

}  // namespace assetkit::landmarks
