/*
 * Draws a padlock, shackle first so that the body hides the leg ends.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintLock(cairo_t* cr, Icon, const Colour&) {
    cairo_arc(cr, 0, -0.1, 0.22, M_PI, 2 * M_PI);
    cairo_line_to(cr, 0.22, 0.05);
    // Starts the left leg separately, since the arc ended on the right.
    cairo_move_to(cr, -0.22, 0.05);
    cairo_line_to(cr, -0.22, -0.1);
    kLine.set(cr);
    cairo_set_line_width(cr, 0.16);
    cairo_stroke(cr);
    cairo_arc(cr, 0, -0.1, 0.22, M_PI, 2 * M_PI);
    pal::grey.lighter(0.3).set(cr);
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
    Paint::roundRect(cr, -0.36, -0.02, 0.72, 0.5, 0.1);
    Paint::fillStroke(cr, pal::gold, kLine, kW);
    cairo_arc(cr, 0, 0.18, 0.07, 0, 2 * M_PI);
    // Overlaps the circle and winds the same way, so cairo's default fill rule merges them into
    // one keyhole.
    cairo_rectangle(cr, -0.03, 0.18, 0.06, 0.14);
    kLine.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
