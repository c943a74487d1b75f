#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintStatueOfLiberty(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.2, 0.78, 0.4, 0.22, d, lw);
    Paint::outlinedRect(cr, -0.13, 0.62, 0.26, 0.17, c.mix(pal::cream, 0.4), lw);
    cairo_move_to(cr, -0.1, 0.62);
    cairo_curve_to(cr, -0.14, 0.4, -0.08, 0.25, 0.0, 0.22);
    cairo_curve_to(cr, 0.08, 0.25, 0.14, 0.4, 0.1, 0.62);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    cairo_arc(cr, 0, 0.18, 0.06, 0, 2 * M_PI);
    Paint::outlined(cr, c, lw);
    cairo_move_to(cr, 0.05, 0.3);
    cairo_line_to(cr, 0.16, 0.06);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 2.2);
    cairo_stroke(cr);
    Paint::star(cr, 0.17, 0.03, 0.06, 0.025);
    Paint::outlined(cr, pal::gold, lw * 0.6);
}

}  // namespace assetkit::landmarks
