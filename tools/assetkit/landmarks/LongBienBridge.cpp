#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A long iron truss bridge on stone piers: the zigzag of its girders is its shape.
void paintLongBienBridge(cairo_t* cr, const Colour& c, double lw) {
    Paint::vgrad(cr, 0.78, 1.0, pal::sky, pal::blue);
    cairo_rectangle(cr, -0.5, 0.78, 1.0, 0.22);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        double x0 = -0.5 + i * 0.34, x1 = x0 + 0.32;
        cairo_move_to(cr, x0, 0.7);
        cairo_curve_to(cr, x0 + 0.05, 0.42, x1 - 0.05, 0.42, x1, 0.7);
        int n = 6;
        for (int k = 0; k <= n; ++k) {
            double x = x0 + (x1 - x0) * k / n;
            double t = (x - x0) / (x1 - x0);
            double top = 0.7 - 0.28 * 4 * t * (1 - t) * 0.75;
            cairo_move_to(cr, x, 0.7);
            cairo_line_to(cr, x, top);
            if (k < n) {
                cairo_move_to(cr, x, 0.7);
                cairo_line_to(cr, x + (x1 - x0) / n, top);
            }
        }
        pal::outline.set(cr);
        cairo_set_line_width(cr, lw * 2.2);
        cairo_stroke_preserve(cr);
        c.set(cr);
        cairo_set_line_width(cr, lw * 1.1);
        cairo_stroke(cr);
        Paint::outlinedRect(cr, x1 - 0.02, 0.7, 0.06, 0.3, pal::cream.darker(0.2), lw);
    }
    Paint::outlinedRect(cr, -0.5, 0.68, 1.0, 0.04, c.darker(0.3), lw);
}

}  // namespace assetkit::landmarks
