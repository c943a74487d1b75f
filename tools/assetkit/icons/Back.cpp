/*
 * Draws a tinted disc with a white chevron, serving two icons from one shape.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintBack(cairo_t* cr, Icon icon, const Colour& tint) {
    cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
    Paint::fillStroke(cr, tint, kLine, kW);
    // Mirrors the chevron: for Back its tip x is 0.14 * -1 = -0.14, so it points left.
    double d = icon == Icon::Back ? -1 : 1;
    const double pts[] = {-0.12 * d, -0.2, 0.14 * d, 0, -0.12 * d, 0.2};
    cairo_move_to(cr, pts[0], pts[1]);
    cairo_line_to(cr, pts[2], pts[3]);
    cairo_line_to(cr, pts[4], pts[5]);
    pal::white.set(cr);
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
