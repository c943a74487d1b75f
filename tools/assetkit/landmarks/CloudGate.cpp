/*
 * Shapes the bean as one closed curve, shades it inside a temporary clip and finishes with a pale
 * highlight near the top.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A polished steel bean on a plaza, the sky and the skyline mirrored in it.
void paintCloudGate(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.9, 1.0, 0.1, pal::grey.lighter(0.3), lw);
    cairo_move_to(cr, -0.46, 0.78);
    cairo_curve_to(cr, -0.5, 0.45, -0.2, 0.42, 0.0, 0.5);
    cairo_curve_to(cr, 0.2, 0.42, 0.5, 0.45, 0.46, 0.78);
    cairo_curve_to(cr, 0.44, 0.95, 0.2, 0.9, 0.12, 0.84);
    // The underside between the two feet: with ends at 0.84 and control points at 0.76, the curve
    // rises to y = 0.78 in the middle.
    cairo_curve_to(cr, 0.05, 0.76, -0.05, 0.76, -0.12, 0.84);
    cairo_curve_to(cr, -0.2, 0.9, -0.44, 0.95, -0.46, 0.78);
    cairo_close_path(cr);
    // A cairo clip can only shrink, so save and restore bracket it; the preserving call keeps the
    // path for the gradient fill.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Paint::vgrad(cr, 0.45, 0.92, pal::sky.lighter(0.5), c.mix(pal::grey, 0.5));
    cairo_fill_preserve(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, -0.35 + i * 0.12, 0.6 - (i % 3) * 0.03, 0.07, 0.16);
    }
    pal::grey.darker(0.2).alpha(0.5).set(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    Paint::ellipse(cr, -0.2, 0.55, 0.12, 0.03);
    pal::white.alpha(0.8).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
