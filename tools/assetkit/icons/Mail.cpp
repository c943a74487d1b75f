/*
 * Draws a white envelope with a V-shaped flap.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintMail(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.42, -0.28, 0.84, 0.56, 0.08);
    Paint::fillStroke(cr, pal::white, kLine, kW);
    cairo_move_to(cr, -0.4, -0.24);
    cairo_line_to(cr, 0, 0.06);
    cairo_line_to(cr, 0.4, -0.24);
    kLine.set(cr);
    // No width is set here, so the stroke uses the context's current one.
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
