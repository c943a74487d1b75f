#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A low fortress on a headland over the beach: thick sloped walls and gun embrasures.
void paintCopacabanaFort(cairo_t* cr, const Colour& c, double lw) {
    Paint::vgrad(cr, 0.8, 1.0, pal::sky, pal::blue);
    cairo_rectangle(cr, -0.5, 0.8, 1.0, 0.2);
    cairo_fill(cr);
    const double rock[] = {-0.5, 1.0, -0.5, 0.7, -0.2, 0.62, 0.3, 0.64, 0.5, 0.78, 0.5, 1.0};
    Paint::polygon(cr, rock, 6);
    Paint::outlined(cr, pal::grey.darker(0.1), lw);
    const double wall[] = {-0.42, 0.66, -0.36, 0.36, 0.36, 0.36, 0.42, 0.66};
    Paint::polygon(cr, wall, 4);
    Paint::outlined(cr, c, lw);
    for (int i = 0; i < 5; ++i) {
        Paint::roundRect(cr, -0.3 + i * 0.14, 0.46, 0.06, 0.06, 0.02);
        Paint::outlined(cr, pal::outline, lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.12, 0.22, 0.24, 0.15, c.lighter(0.15), lw);
    cairo_move_to(cr, 0, 0.22);
    cairo_line_to(cr, 0, 0.02);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    const double flag[] = {0, 0.02, 0.14, 0.06, 0, 0.1};
    Paint::polygon(cr, flag, 3);
    Paint::outlined(cr, pal::green, lw * 0.6);
}

}  // namespace assetkit::landmarks
