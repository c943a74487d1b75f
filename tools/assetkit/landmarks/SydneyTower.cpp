#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A golden turret of stacked glass drums high on a slim shaft, the shaft laced by a net of
// cables from the turret down to the shopping block at its foot, a spire on top.
void paintSydneyTower(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.34, 0.84, 0.68, 0.16, pal::grey.lighter(0.3), lw);
    windows(cr, -0.32, 0.86, 0.64, 0.12, 8, 2, pal::sky.darker(0.1));
    for (int i = 0; i < 8; ++i) {
        double xb = -0.14 + i * 0.04, xt = 0.09 - i * 0.026;
        cairo_move_to(cr, xb, 0.84);
        cairo_line_to(cr, xt, 0.34);
    }
    pal::outline.alpha(0.55).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.025, 0.34, 0.05, 0.5, c.lighter(0.3), lw);
    const double drums[][3] = {
        {0.1, 0.3, 0.05}, {0.13, 0.25, 0.05}, {0.13, 0.2, 0.05}, {0.1, 0.16, 0.04}};
    for (const auto& d : drums) {
        Paint::roundRect(cr, -d[0], d[1], 2 * d[0], d[2], 0.015);
        Paint::outlined(cr, c, lw * 0.8);
        windows(cr, -d[0] + 0.01, d[1], 2 * d[0] - 0.02, d[2], 6, 1, pal::yellow.lighter(0.5));
    }
    Paint::outlinedRect(cr, -0.03, 0.12, 0.06, 0.04, c.darker(0.15), lw * 0.6);
    const double spire[] = {-0.014, 0.12, 0.014, 0.12, 0.004, -0.03, -0.004, -0.03};
    Paint::polygon(cr, spire, 4);
    Paint::outlined(cr, c.lighter(0.2), lw * 0.5);
}

}  // namespace assetkit::landmarks
