#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintEmpireState(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.16, 0.25, 0.32, 0.75, c, lw);
    Paint::outlinedRect(cr, -0.11, 0.12, 0.22, 0.14, c, lw);
    Paint::outlinedRect(cr, -0.06, 0.04, 0.12, 0.09, c, lw);
    cairo_move_to(cr, 0, 0.04);
    cairo_line_to(cr, 0, -0.08);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    windows(cr, -0.14, 0.3, 0.28, 0.66, 4, 9, pal::yellow.lighter(0.4));
}

}  // namespace assetkit::landmarks
