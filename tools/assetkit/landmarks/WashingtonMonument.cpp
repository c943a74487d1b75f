#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A plain white marble obelisk, the faint line where its stone changes a third of the way up,
// ringed at its foot by a circle of flags, mirrored in the long pool.
void paintWashingtonMonument(cairo_t* cr, const Colour& c, double lw) {
    cairo_rectangle(cr, -0.5, 0.9, 1.0, 0.1);
    Paint::outlined(cr, pal::green, lw);
    const double p[] = {-0.075, 0.9, -0.05, 0.12, 0.05, 0.12, 0.075, 0.9};
    Paint::polygon(cr, p, 4);
    Paint::outlined(cr, c, lw);
    tri(cr, -0.05, 0.12, 0.0, 0.02, 0.05, 0.12, c.lighter(0.2), lw);
    cairo_move_to(cr, -0.064, 0.6);
    cairo_line_to(cr, 0.064, 0.6);
    c.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.03, 0.2, 0.02, 0.03, pal::outline, lw * 0.2);
    Paint::outlinedRect(cr, 0.01, 0.2, 0.02, 0.03, pal::outline, lw * 0.2);
    for (int i = 0; i < 10; ++i) {
        double a = i * M_PI / 9.0;
        double x = 0.36 * std::cos(a), y = 0.88 - 0.04 * std::sin(a);
        if (std::abs(x) < 0.1) {
            continue;
        }
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 0.16);
        pal::outline.set(cr);
        cairo_set_line_width(cr, lw * 0.4);
        cairo_stroke(cr);
        Paint::outlinedRect(cr, x, y - 0.16, 0.05, 0.035, pal::red, lw * 0.3);
        Paint::outlinedRect(cr, x, y - 0.16, 0.02, 0.018, pal::blue, lw * 0.2);
    }
    Paint::outlinedRect(cr, -0.2, 0.9, 0.4, 0.03, c.darker(0.1), lw * 0.6);
    Paint::ellipse(cr, 0, 0.97, 0.3, 0.025);
    Paint::outlined(cr, pal::sky.lighter(0.2), lw * 0.5);
}

}  // namespace assetkit::landmarks
