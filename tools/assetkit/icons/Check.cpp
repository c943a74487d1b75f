/*
 * Strokes one tick twice, dark then tinted.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintCheck(cairo_t* cr, Icon, const Colour& tint) {
    cairo_move_to(cr, -0.32, 0.0);
    cairo_line_to(cr, -0.08, 0.26);
    cairo_line_to(cr, 0.36, -0.28);
    kLine.set(cr);
    cairo_set_line_width(cr, 0.26);
    // Keeping the path lets the narrower stroke follow it, leaving a rim of (0.26 - 0.14) / 2 =
    // 0.06.
    cairo_stroke_preserve(cr);
    tint.set(cr);
    cairo_set_line_width(cr, 0.14);
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
