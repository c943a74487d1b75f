/*
 * Draws a hat in fixed colours, with the crown over the brim and the band last.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintHat(cairo_t* cr, Icon, const Colour&) {
    Paint::ellipse(cr, 0, 0.22, 0.46, 0.12);
    Paint::fillStroke(cr, pal::navy.lighter(0.2), kLine, kW);
    cairo_move_to(cr, -0.28, 0.22);
    // The control points at -0.3 only pull the curve; its top is near -0.17.
    cairo_curve_to(cr, -0.3, -0.3, 0.3, -0.3, 0.28, 0.22);
    cairo_close_path(cr);
    Paint::fillStroke(cr, pal::navy.lighter(0.2), kLine, kW);
    cairo_rectangle(cr, -0.28, 0.06, 0.56, 0.1);
    pal::red.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
