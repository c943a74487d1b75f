#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A great white rim braced by cables to its hub, propped from one side only by a leaning A-frame,
// with glass egg capsules all round the outside, beside the river.
void paintLondonEye(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.88);
    const double cx = -0.02, cy = 0.46, r = 0.4;
    for (int i = 0; i < 32; ++i) {
        double a = i * M_PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    c.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    beam(cr, c, lw * 1.6);
    cairo_arc(cr, cx, cy, r - 0.03, 0, 2 * M_PI);
    c.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        Paint::ellipse(cr, cx + (r + 0.03) * std::cos(a), cy + (r + 0.03) * std::sin(a), 0.03,
                       0.018);
        Paint::outlined(cr, pal::sky.lighter(0.5), lw * 0.4);
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, 0.42, 0.9);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, 0.28, 0.92);
    beam(cr, c, lw * 1.8);
    Paint::ellipse(cr, cx, cy, 0.035, 0.035);
    Paint::outlined(cr, c, lw * 0.6);
    Paint::outlinedRect(cr, -0.5, 0.86, 1.0, 0.03, pal::grey.lighter(0.2), lw * 0.5);
}

}  // namespace assetkit::landmarks
