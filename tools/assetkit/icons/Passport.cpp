/*
 * Draws a navy booklet with a gold ring and bar, ignoring the tint.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintPassport(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.32, -0.42, 0.64, 0.84, 0.08);
    Paint::fillStroke(cr, pal::navy.lighter(0.25), kLine, kW);
    cairo_arc(cr, 0, -0.06, 0.16, 0, 2 * M_PI);
    pal::gold.set(cr);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    // Filled with the gold already set for the ring.
    Paint::roundRect(cr, -0.16, 0.2, 0.32, 0.06, 0.02);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
