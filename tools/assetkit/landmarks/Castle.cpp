/*
 * Builds a gatehouse front from back to front, wall first, then battlements, flanking towers and
 * door, so that later shapes cover the joins of earlier ones.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintCastle(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.34, 0.45, 0.68, 0.55, c, lw);
    // The last merlon ends at -0.34 + 0.6 + 0.08 = 0.34, flush with the wall; the towers later
    // cover both outer ones.
    for (int i = 0; i < 5; ++i) {
        Paint::outlinedRect(cr, -0.34 + i * 0.15, 0.4, 0.08, 0.06, c, lw * 0.6);
    }
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.34 * s - 0.1, 0.25, 0.2, 0.75, c.lighter(0.1), lw);
        tri(cr, 0.34 * s - 0.13, 0.26, 0.34 * s, 0.04, 0.34 * s + 0.13, 0.26, pal::red.darker(0.1),
            lw);
    }
    cairo_move_to(cr, -0.09, 1.0);
    cairo_line_to(cr, -0.09, 0.78);
    cairo_arc(cr, 0, 0.78, 0.09, M_PI, 2 * M_PI);
    cairo_line_to(cr, 0.09, 1.0);
    Paint::outlined(cr, pal::brown, lw * 0.6);
}

}  // namespace assetkit::landmarks
