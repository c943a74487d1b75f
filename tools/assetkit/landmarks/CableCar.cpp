#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A little wooden tramcar climbing a steep street on its rails, pulled by the cable in the slot
// between them: a closed middle saloon in red and cream, open end benches with brass poles, a
// clerestory roof, and the bay far below.
void paintCableCar(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.6);
    const double street[] = {-0.5, 1.0, -0.5, 0.9, 0.5, 0.62, 0.5, 1.0};
    Paint::polygon(cr, street, 4);
    Paint::outlined(cr, pal::grey.lighter(0.15), lw);
    cairo_move_to(cr, -0.5, 0.94);
    cairo_line_to(cr, 0.5, 0.66);
    pal::outline.alpha(0.6).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    // Tilt the car to the slope, about its wheels.
    cairo_save(cr);
    cairo_translate(cr, 0, 0.78);
    cairo_rotate(cr, -std::atan2(0.28, 1.0));
    Colour cream = pal::cream.darker(0.05);
    Paint::outlinedRect(cr, -0.4, -0.06, 0.8, 0.06, pal::grey.darker(0.3), lw);
    Paint::outlinedRect(cr, -0.4, -0.14, 0.8, 0.09, cream, lw);
    Paint::outlinedRect(cr, -0.2, -0.38, 0.4, 0.25, c, lw);
    windows(cr, -0.19, -0.36, 0.38, 0.14, 4, 1, pal::sky.lighter(0.4));
    for (double x = -0.38; x < 0.4; x += 0.09) {
        if (x > -0.21 && x < 0.21) {
            continue;
        }
        Paint::outlinedRect(cr, x, -0.38, 0.015, 0.25, pal::gold, lw * 0.4);
    }
    Paint::roundRect(cr, -0.44, -0.44, 0.88, 0.07, 0.03);
    Paint::outlined(cr, c.darker(0.2), lw);
    Paint::outlinedRect(cr, -0.16, -0.49, 0.32, 0.05, c.darker(0.1), lw * 0.7);
    for (double x : {-0.26, 0.26}) {
        cairo_arc(cr, x, 0.0, 0.04, 0, 2 * M_PI);
        Paint::outlined(cr, pal::grey.darker(0.4), lw * 0.7);
    }
    cairo_restore(cr);
}

}  // namespace assetkit::landmarks
