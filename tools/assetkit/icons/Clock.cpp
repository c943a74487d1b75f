/*
 * Draws a stopwatch in fixed colours, layering the dial, a translucent wedge and the hands.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintClock(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.1, -0.5, 0.2, 0.14, 0.04);
    Paint::fillStroke(cr, pal::red, kLine, kW);
    cairo_arc(cr, 0, 0.06, 0.4, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::white, kLine, kW * 1.3);
    // Sweeps clockwise from twelve o'clock to 0.6 radians below the right; the line to the centre
    // makes it a wedge.
    cairo_arc(cr, 0, 0.06, 0.3, -M_PI / 2, 0.6);
    cairo_line_to(cr, 0, 0.06);
    cairo_close_path(cr);
    pal::sky.alpha(0.6).set(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0.06);
    cairo_line_to(cr, 0, -0.2);
    cairo_move_to(cr, 0, 0.06);
    cairo_line_to(cr, 0.16, 0.14);
    kLine.set(cr);
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
