/*
 * Draws a folded sheet with a dashed route ending at a star.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintMap(cairo_t* cr, Icon, const Colour&) {
    const double pts[] = {-0.42, -0.3, -0.14, -0.4, 0.14,  -0.3, 0.42,  -0.4,
                          0.42,  0.3,  0.14,  0.4,  -0.14, 0.3,  -0.42, 0.4};
    // Eight points zigzag along the top and bottom to suggest folds.
    Paint::polygon(cr, pts, 8);
    Paint::fillStroke(cr, pal::cream, kLine, kW);
    cairo_move_to(cr, -0.3, 0.2);
    cairo_curve_to(cr, -0.1, -0.1, 0.1, 0.2, 0.26, -0.16);
    pal::red.set(cr);
    const double dash[] = {0.06, 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // Dashing persists in the context, so without this reset later strokes would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    Paint::star(cr, 0.26, -0.16, 0.1, 0.04);
    pal::red.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
