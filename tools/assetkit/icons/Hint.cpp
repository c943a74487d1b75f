/*
 * Draws a magnifying glass with a star in it, handle first so that the lens covers the joint.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintHint(cairo_t* cr, Icon, const Colour&) {
    cairo_move_to(cr, 0.12, 0.12);
    cairo_line_to(cr, 0.4, 0.42);
    kLine.set(cr);
    cairo_set_line_width(cr, 0.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.12, 0.12);
    // Stops short of the dark stroke's end so a rim remains there.
    cairo_line_to(cr, 0.38, 0.4);
    pal::wood.set(cr);
    cairo_set_line_width(cr, 0.1);
    cairo_stroke(cr);
    // The handle starts about 0.28 from this centre, inside the 0.3 radius.
    cairo_arc(cr, -0.08, -0.08, 0.3, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::sky.lighter(0.55), kLine, kW * 1.2);
    cairo_arc(cr, -0.08, -0.08, 0.22, 0, 2 * M_PI);
    pal::gold.set(cr);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke(cr);
    Paint::star(cr, -0.08, -0.08, 0.13, 0.05);
    pal::yellow.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
