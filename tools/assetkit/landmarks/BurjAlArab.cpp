#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintBurjAlArab(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.2, 1.0);
    cairo_line_to(cr, -0.2, 0.05);
    cairo_curve_to(cr, 0.25, 0.2, 0.35, 0.6, 0.3, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (int i = 1; i < 6; ++i) {
        double y = 0.1 + i * 0.15;
        cairo_move_to(cr, -0.2, y);
        cairo_line_to(cr, 0.18 + 0.1 * std::sin(i * 0.5), y);
    }
    c.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.24, 0.0, 0.06, 1.0, pal::grey, lw * 0.6);
}

}  // namespace assetkit::landmarks
