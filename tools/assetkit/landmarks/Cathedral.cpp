/*
 * Paints a twin-spired church front from the main wall forward, mirroring one tower through s = -1
 * and 1, then adds the round window and the door.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintCathedral(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.3, 0.45, 0.6, 0.55, c, lw);
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.22 * s - 0.09, 0.22, 0.18, 0.78, c, lw);
        tri(cr, 0.22 * s - 0.11, 0.23, 0.22 * s, 0.0, 0.22 * s + 0.11, 0.23, d, lw);
    }
    // No move_to comes first, so a point left in the path would be joined to the circle by a line.
    cairo_arc(cr, 0, 0.58, 0.08, 0, 2 * M_PI);
    Paint::outlined(cr, pal::sky.lighter(0.3), lw * 0.6);
    cairo_move_to(cr, -0.07, 1.0);
    cairo_line_to(cr, -0.07, 0.82);
    cairo_arc(cr, 0, 0.82, 0.07, M_PI, 2 * M_PI);
    cairo_line_to(cr, 0.07, 1.0);
    Paint::outlined(cr, pal::brown, lw * 0.6);
}

}  // namespace assetkit::landmarks
