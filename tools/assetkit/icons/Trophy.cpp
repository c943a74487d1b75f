/*
 * Draws a gold cup with a white star, in fixed colours that ignore the tint.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintTrophy(cairo_t* cr, Icon, const Colour&) {
    cairo_move_to(cr, -0.3, -0.38);
    cairo_line_to(cr, 0.3, -0.38);
    cairo_curve_to(cr, 0.3, 0.0, 0.15, 0.12, 0.0, 0.12);
    cairo_curve_to(cr, -0.15, 0.12, -0.3, 0.0, -0.3, -0.38);
    cairo_close_path(cr);
    Paint::fillStroke(cr, pal::gold, kLine, kW);
    // Parts overlap so no gap shows: the cup ends at 0.12 and the stem starts at 0.1, the stem
    // ends at 0.28 and the base starts at 0.26.
    Paint::roundRect(cr, -0.07, 0.1, 0.14, 0.18, 0.02);
    Paint::fillStroke(cr, pal::gold.darker(0.15), kLine, kW);
    Paint::roundRect(cr, -0.24, 0.26, 0.48, 0.14, 0.04);
    Paint::fillStroke(cr, pal::brown, kLine, kW);
    Paint::star(cr, 0, -0.16, 0.12, 0.05);
    pal::white.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
