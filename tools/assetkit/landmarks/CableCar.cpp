#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintCableCar(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    cairo_move_to(cr, -0.5, 0.12);
    cairo_line_to(cr, 0.5, 0.0);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    Paint::roundRect(cr, -0.42, 0.45, 0.84, 0.45, 0.06);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.46, 0.4, 0.92, 0.07, d, lw);
    windows(cr, -0.38, 0.5, 0.76, 0.2, 5, 1, pal::sky.lighter(0.5));
    for (int s : {-1, 1}) {
        cairo_arc(cr, 0.25 * s, 0.92, 0.07, 0, 2 * M_PI);
        Paint::outlined(cr, pal::grey.darker(0.4), lw);
    }
    cairo_move_to(cr, 0, 0.4);
    cairo_line_to(cr, 0, 0.07);
    pal::outline.set(cr);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
