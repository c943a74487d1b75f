/*
 * Draws two joined notes, a dark stem line first and the tinted heads after it.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintMusic(cairo_t* cr, Icon, const Colour& tint) {
    cairo_move_to(cr, -0.1, 0.26);
    cairo_line_to(cr, -0.1, -0.34);
    cairo_line_to(cr, 0.3, -0.42);
    cairo_line_to(cr, 0.3, 0.18);
    kLine.set(cr);
    cairo_set_line_width(cr, 0.09);
    cairo_stroke(cr);
    // The head spans x from -0.34 to -0.06, covering the stem's foot at -0.1.
    Paint::ellipse(cr, -0.2, 0.28, 0.14, 0.1);
    Paint::fillStroke(cr, tint, kLine, kW);
    Paint::ellipse(cr, 0.2, 0.2, 0.14, 0.1);
    Paint::fillStroke(cr, tint, kLine, kW);
}

}  // namespace assetkit::icons
