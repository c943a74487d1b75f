#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A white sail of a hotel standing on its own island out in the sea: the curved fabric face,
// the X-braced steel spine behind it, the round helipad jutting from the top.
void paintBurjAlArab(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.9);
    Paint::ellipse(cr, 0.0, 0.93, 0.36, 0.04);
    Paint::outlined(cr, pal::paper.darker(0.1), lw * 0.8);
    cairo_move_to(cr, -0.2, 0.92);
    cairo_line_to(cr, -0.2, 0.05);
    cairo_curve_to(cr, 0.25, 0.2, 0.35, 0.6, 0.3, 0.92);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (int i = 1; i < 6; ++i) {
        double y = 0.1 + i * 0.14;
        cairo_move_to(cr, -0.2, y);
        cairo_line_to(cr, 0.18 + 0.1 * std::sin(i * 0.5), y);
    }
    c.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.27, 0.0, 0.08, 0.92, pal::grey.lighter(0.2), lw * 0.6);
    for (double y = 0.06; y < 0.86; y += 0.12) {
        cairo_move_to(cr, -0.27, y);
        cairo_line_to(cr, -0.19, y + 0.12);
        cairo_move_to(cr, -0.19, y);
        cairo_line_to(cr, -0.27, y + 0.12);
    }
    pal::grey.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, 0.04, 0.2, 0.12, 0.02, pal::grey, lw * 0.4);
    Paint::ellipse(cr, 0.2, 0.2, 0.09, 0.025);
    Paint::outlined(cr, pal::white.darker(0.05), lw * 0.7);
}

}  // namespace assetkit::landmarks
