/*
 * Draws a tinted phone with a blue screen and a shaking mark on either side.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintVibrate(cairo_t* cr, Icon, const Colour& tint) {
    Paint::roundRect(cr, -0.18, -0.38, 0.36, 0.76, 0.08);
    Paint::fillStroke(cr, tint, kLine, kW);
    Paint::roundRect(cr, -0.11, -0.28, 0.22, 0.48, 0.03);
    pal::sky.set(cr);
    cairo_fill(cr);
    // Only x is multiplied by s, so the zigzags mirror each other and both start 0.1 outside the
    // body's edge at 0.18.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0.28 * s, -0.2);
        cairo_line_to(cr, 0.36 * s, -0.08);
        cairo_line_to(cr, 0.28 * s, 0.04);
        cairo_line_to(cr, 0.36 * s, 0.16);
        kLine.set(cr);
        cairo_set_line_width(cr, 0.06);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::icons
