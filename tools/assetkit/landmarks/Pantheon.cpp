#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A deep portico of granite columns under a triangular pediment, set against the round brick
// drum and the low stepped dome of the rotunda behind.
void paintPantheon(cairo_t* cr, const Colour& c, double lw) {
    Colour brick = c.mix(pal::wood, 0.3);
    Paint::outlinedRect(cr, -0.42, 0.36, 0.84, 0.56, brick, lw);
    cairo_move_to(cr, -0.4, 0.37);
    cairo_curve_to(cr, -0.36, 0.12, 0.36, 0.12, 0.4, 0.37);
    cairo_close_path(cr);
    Paint::outlined(cr, brick.lighter(0.15), lw);
    for (double y : {0.3, 0.34}) {
        cairo_move_to(cr, -0.4, y + 0.03);
        cairo_curve_to(cr, -0.3, y - 0.01, 0.3, y - 0.01, 0.4, y + 0.03);
    }
    brick.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.05, 0.16, 0.1, 0.04, brick.lighter(0.25), lw * 0.5);
    Paint::outlinedRect(cr, -0.36, 0.88, 0.72, 0.12, c.darker(0.1), lw);
    columns(cr, -0.34, 0.48, 0.68, 0.4, 8, c, lw);
    Paint::outlinedRect(cr, -0.36, 0.42, 0.72, 0.07, c, lw);
    tri(cr, -0.38, 0.42, 0.0, 0.24, 0.38, 0.42, c.lighter(0.1), lw);
    tri(cr, -0.3, 0.4, 0.0, 0.28, 0.3, 0.4, c.darker(0.05), lw * 0.4);
}

}  // namespace assetkit::landmarks
