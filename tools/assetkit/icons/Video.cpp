/*
 * Draws a television with a play triangle and two splayed legs, in fixed colours that ignore the
 * tint.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintVideo(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.44, -0.32, 0.88, 0.6, 0.1);
    Paint::fillStroke(cr, Colour::hex(0x3B3B4F), kLine, kW);
    Paint::roundRect(cr, -0.36, -0.25, 0.72, 0.46, 0.06);
    // The gradient ends match the screen's top, -0.25, and its bottom, -0.25 + 0.46 = 0.21, so
    // they move with the rectangle.
    Paint::vgrad(cr, -0.25, 0.21, pal::sky.lighter(0.3), pal::blue);
    cairo_fill(cr);
    const double tri[] = {-0.1, -0.15, 0.16, -0.02, -0.1, 0.11};
    Paint::polygon(cr, tri, 3);
    pal::white.set(cr);
    cairo_fill(cr);
    cairo_move_to(cr, -0.15, 0.3);
    cairo_line_to(cr, -0.22, 0.44);
    cairo_move_to(cr, 0.15, 0.3);
    cairo_line_to(cr, 0.22, 0.44);
    kLine.set(cr);
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
