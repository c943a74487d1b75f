/*
 * Draws a green disc with a white plus sign.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintPlus(cairo_t* cr, Icon, const Colour&) {
    cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::green, kLine, kW);
    cairo_move_to(cr, -0.22, 0);
    cairo_line_to(cr, 0.22, 0);
    // Moving without drawing separates the bars, so one stroke paints both with no diagonal
    // between them.
    cairo_move_to(cr, 0, -0.22);
    cairo_line_to(cr, 0, 0.22);
    pal::white.set(cr);
    cairo_set_line_width(cr, 0.14);
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
