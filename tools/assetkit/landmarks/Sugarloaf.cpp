/*
 * Lays the bay down first and the two hills over it, the lower one before the taller so that the
 * taller stands in front. Details on the rock, the cable and its car follow. The hills end at
 * 0.86, a little below the waterline at 0.84, which leaves no gap at the shore.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The round-topped granite dome rising sheer out of the bay beside its lower wooded neighbour,
// the cable car's line swung between their tops.
void paintSugarloaf(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.84);
    cairo_move_to(cr, -0.5, 0.86);
    cairo_curve_to(cr, -0.46, 0.6, -0.3, 0.54, -0.18, 0.58);
    cairo_curve_to(cr, -0.1, 0.62, -0.06, 0.74, -0.02, 0.86);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    cairo_move_to(cr, -0.1, 0.86);
    cairo_curve_to(cr, -0.06, 0.4, 0.02, 0.12, 0.2, 0.1);
    cairo_curve_to(cr, 0.36, 0.1, 0.44, 0.4, 0.46, 0.86);
    cairo_close_path(cr);
    Paint::vgrad(cr, 0.1, 0.86, pal::grey.lighter(0.2), pal::grey.darker(0.15));
    // The gradient needs its own fill, and the path is kept so that the same outline can be
    // stroked afterwards.
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.06, 0.2);
    cairo_curve_to(cr, 0.14, 0.1, 0.28, 0.1, 0.36, 0.2);
    cairo_curve_to(cr, 0.3, 0.18, 0.14, 0.16, 0.06, 0.2);
    cairo_close_path(cr);
    Paint::outlined(cr, c.lighter(0.1), lw * 0.5);
    for (double x : {0.02, 0.14, 0.3}) {
        // Each crack starts lower the further right it is: 0.30, 0.336 and 0.384.
        cairo_move_to(cr, x, 0.3 + (x - 0.02) * 0.3);
        cairo_curve_to(cr, x + 0.02, 0.5, x + 0.01, 0.66, x + 0.03, 0.84);
    }
    pal::grey.darker(0.35).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.2, 0.58);
    cairo_curve_to(cr, -0.1, 0.5, 0.05, 0.3, 0.18, 0.11);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    // The cable's halfway point is near (-0.02, 0.39), so the car's top edge is centred on it.
    Paint::roundRect(cr, -0.05, 0.38, 0.06, 0.05, 0.01);
    Paint::outlined(cr, pal::yellow, lw * 0.4);
}

}  // namespace assetkit::landmarks
