#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintArcDeTriomphe(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    cairo_move_to(cr, -0.38, 1.0);
    cairo_line_to(cr, -0.38, 0.25);
    cairo_line_to(cr, 0.38, 0.25);
    cairo_line_to(cr, 0.38, 1.0);
    cairo_line_to(cr, 0.14, 1.0);
    cairo_line_to(cr, 0.14, 0.62);
    cairo_arc_negative(cr, 0, 0.62, 0.14, 0, M_PI);
    cairo_line_to(cr, -0.14, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.42, 0.16, 0.84, 0.1, d, lw);
    Paint::outlinedRect(cr, -0.38, 0.34, 0.76, 0.04, d, lw * 0.6);
}

}  // namespace assetkit::landmarks
