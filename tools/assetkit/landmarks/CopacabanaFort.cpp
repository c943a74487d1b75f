#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A low fortress on a headland over the beach: thick sloped walls and gun embrasures.
// A low white fortress on the rocky point at the end of the beach, its roof carrying armoured
// gun domes, the flag flying between them.
void paintCopacabanaFort(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.8);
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
    // The beach's last curve of sand in front.
    cairo_move_to(cr, -0.5, 0.86);
    cairo_curve_to(cr, -0.2, 0.84, 0.1, 0.9, 0.5, 1.0);
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::paper, lw);
    // Armoured gun domes on the roof, their barrels out to sea.
    for (double x : {-0.16, 0.16}) {
        cairo_move_to(cr, x + 0.08, 0.3);
        cairo_line_to(cr, x + 0.26, 0.24);
        beam(cr, pal::grey.darker(0.3), lw * 1.6);
        dome(cr, x, 0.37, 0.13, pal::grey.lighter(0.1), lw);
    }
    cairo_move_to(cr, 0, 0.36);
    cairo_line_to(cr, 0, 0.12);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    const double flag[] = {0, 0.12, 0.14, 0.16, 0, 0.2};
    Paint::polygon(cr, flag, 3);
    Paint::outlined(cr, pal::green, lw * 0.6);
    Paint::ellipse(cr, 0.05, 0.16, 0.02, 0.015);
    pal::yellow.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
