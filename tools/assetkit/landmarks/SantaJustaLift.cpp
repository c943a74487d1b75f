/*
 * Paints the shaft first, then its arches as one pale stroke, and last the head, walkway and
 * pinnacles that overlap the shaft's top.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A neo-gothic iron lift tower, its lacework of arches rising to a walkway onto the hill.
void paintSantaJustaLift(cairo_t* cr, const Colour& c, double lw) {
    Colour iron = c.mix(pal::grey.darker(0.4), 0.6);
    Paint::outlinedRect(cr, -0.16, 0.12, 0.32, 0.88, iron, lw);
    for (int i = 0; i < 7; ++i) {
        double y = 0.18 + i * 0.11;
        for (double x : {-0.11, 0.02}) {
            // Starting a new subpath here keeps cairo from joining one arch to the next. The line
            // then ends at the arc's left end, x, and the arc finishes at x + 0.09.
            cairo_move_to(cr, x, y + 0.09);
            cairo_line_to(cr, x, y + 0.03);
            cairo_arc(cr, x + 0.045, y + 0.03, 0.045, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 0.09, y + 0.09);
        }
    }
    pal::cream.alpha(0.8).set(cr);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.2, 0.06, 0.4, 0.07, iron.darker(0.2), lw);
    Paint::outlinedRect(cr, 0.16, 0.08, 0.34, 0.04, iron, lw);
    for (int i = 0; i < 4; ++i) {
        tri(cr, -0.19 + i * 0.12, 0.06, -0.16 + i * 0.12, -0.02, -0.13 + i * 0.12, 0.06, iron, lw);
    }
}

}  // namespace assetkit::landmarks
