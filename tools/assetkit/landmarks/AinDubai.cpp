#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The biggest wheel: a twin steel rim laced with spokes crossing like a bicycle wheel, big
// capsules fixed to the rim, standing on two pairs of tall splayed legs.
void paintAinDubai(cairo_t* cr, const Colour& c, double lw) {
    const double cx = 0, cy = 0.42, r = 0.38;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, 0.3 * s, 1.0);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, 0.18 * s, 1.0);
    }
    beam(cr, c.darker(0.1), lw * 2.2);
    for (int i = 0; i < 24; ++i) {
        double a = i * M_PI / 12;
        double off = (i % 2 == 0 ? 0.25 : -0.25);
        cairo_move_to(cr, cx + 0.05 * std::cos(a + off), cy + 0.05 * std::sin(a + off));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    c.darker(0.35).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    for (double rr : {r, r - 0.04}) {
        cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
        beam(cr, c, lw * 1.3);
    }
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6 + M_PI / 12;
        double x = cx + (r - 0.02) * std::cos(a), y = cy + (r - 0.02) * std::sin(a);
        Paint::roundRect(cr, x - 0.035, y - 0.025, 0.07, 0.05, 0.02);
        Paint::outlined(cr, pal::sky.darker(0.2), lw * 0.5);
    }
    cairo_arc(cr, cx, cy, 0.06, 0, 2 * M_PI);
    Paint::outlined(cr, c.lighter(0.2), lw * 0.7);
    Paint::outlinedRect(cr, -0.4, 0.96, 0.8, 0.04, pal::paper.darker(0.1), lw * 0.6);
}

}  // namespace assetkit::landmarks
