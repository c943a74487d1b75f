/*
 * Stacks a shaft, a wider head and a pointed roof, then lays the clock face and windows over them.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintClockTower(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.14, 0.3, 0.28, 0.7, c, lw);
    Paint::outlinedRect(cr, -0.17, 0.18, 0.34, 0.14, d, lw);
    tri(cr, -0.17, 0.18, 0.0, -0.02, 0.17, 0.18, c.darker(0.4), lw);
    // The face spans y 0.15 to 0.35, past both edges of the head at 0.18 and 0.32, so it has to
    // come after the shaft and the roof.
    cairo_arc(cr, 0, 0.25, 0.1, 0, 2 * M_PI);
    Paint::outlined(cr, pal::cream, lw);
    cairo_move_to(cr, 0, 0.25);
    cairo_line_to(cr, 0, 0.18);
    cairo_move_to(cr, 0, 0.25);
    cairo_line_to(cr, 0.05, 0.27);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        Paint::outlinedRect(cr, -0.08, 0.4 + i * 0.14, 0.16, 0.07, pal::navy.alpha(0.5), lw * 0.3);
    }
}

}  // namespace assetkit::landmarks
