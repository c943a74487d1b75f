/*
 * Paints a two-peaked mountain, its snow, and a red cabin on a cable, in that order.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintPilatus(cairo_t* cr, const Colour& c, double lw) {
    const double m[] = {-0.5, 1.0, -0.12, 0.15, 0.05, 0.3, 0.2, 0.1, 0.5, 1.0};
    Paint::polygon(cr, m, 5);
    Paint::vgrad(cr, 0.1, 1.0, c.lighter(0.2), c.darker(0.2));
    // Keeps the path so that the same outline can be stroked over the gradient.
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Repeats both summits of the mountain, so the two point lists must change together.
    const double snow[] = {-0.2, 0.33, -0.12, 0.15, 0.0,  0.27, 0.2,   0.1,
                           0.3,  0.32, 0.18,  0.28, 0.06, 0.36, -0.08, 0.3};
    Paint::polygon(cr, snow, 8);
    pal::white.set(cr);
    cairo_fill(cr);
    cairo_move_to(cr, -0.5, 0.45);
    cairo_line_to(cr, 0.2, 0.1);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    // The cable is at 0.28 where x is -0.16, the cabin's middle, so it passes through the box.
    Paint::roundRect(cr, -0.2, 0.24, 0.08, 0.06, 0.01);
    Paint::outlined(cr, pal::red, lw * 0.4);
}

}  // namespace assetkit::landmarks
