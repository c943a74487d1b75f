/*
 * Draws an arch bridge over water: the steel rib, its hangers, the deck across them, and the
 * pylons last, over the deck and the outer part of the arch's feet.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A steel arch springing from stone pylons, the deck hung beneath its crown.
void paintHarbourBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.72);
    cairo_move_to(cr, -0.4, 0.7);
    cairo_curve_to(cr, -0.3, 0.05, 0.3, 0.05, 0.4, 0.7);
    cairo_line_to(cr, 0.34, 0.7);
    cairo_curve_to(cr, 0.25, 0.2, -0.25, 0.2, -0.34, 0.7);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (int i = -5; i <= 5; ++i) {
        double x = i * 0.06;
        // A parabola stands in for the arch's curve: the hanger top is 0.2 at the centre and about
        // 0.50 at x = 0.3, still above the deck at 0.55.
        double top = 0.2 + 0.45 * (x / 0.37) * (x / 0.37);
        cairo_move_to(cr, x, std::min(top, 0.55));
        cairo_line_to(cr, x, 0.55);
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.5, 0.55, 1.0, 0.05, c.darker(0.3), lw);
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, s * 0.43 - 0.06, 0.4, 0.12, 0.4, pal::cream.darker(0.15), lw);
    }
}

}  // namespace assetkit::landmarks
