/*
 * Paints a wheel and then the hall in front of it, with the water first. The legs, spokes, rim and
 * gondolas share one centre and radius, so changing those moves the wheel as a whole, except for
 * the feet of the legs, fixed at 0.7.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A red and white wheel of gondolas rising behind the long pier's brick hall with its arched
// entrance and little domed towers, on the lake.
void paintNavyPierWheel(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.9);
    const double cx = 0.14, cy = 0.38, r = 0.32;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 0.16 * s, 0.7);
    }
    beam(cr, pal::white, lw * 1.6);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    pal::white.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    beam(cr, c, lw * 1.6);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        // Each box is centred sideways on its rim point and hangs below it, staying upright
        // because only its position follows the angle.
        Paint::roundRect(cr, cx + r * std::cos(a) - 0.025, cy + r * std::sin(a), 0.05, 0.045, 0.01);
        // Sixteen is even, so the two colours still alternate where the ring closes.
        Paint::outlined(cr, i % 2 == 0 ? c : pal::white, lw * 0.4);
    }
    // The hall starts at 0.66 and hides the feet of the legs and the bottom of the wheel, which
    // both reach 0.7.
    Paint::outlinedRect(cr, -0.5, 0.66, 1.0, 0.26, pal::brown.lighter(0.25), lw);
    windows(cr, -0.48, 0.7, 0.96, 0.1, 12, 1, pal::cream);
    archOpening(cr, -0.3, 0.76, 0.2, 0.16, pal::sky.lighter(0.3), lw * 0.6);
    for (double x : {-0.44, -0.16}) {
        Paint::outlinedRect(cr, x - 0.04, 0.54, 0.08, 0.12, pal::brown.lighter(0.25), lw * 0.7);
        dome(cr, x, 0.545, 0.04, pal::teal.darker(0.1), lw * 0.6);
    }
    Paint::outlinedRect(cr, -0.5, 0.9, 1.0, 0.03, pal::grey, lw * 0.5);
}

}  // namespace assetkit::landmarks
