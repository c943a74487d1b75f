/*
 * Strokes two diagonals in a wide dark pass, then a narrower tinted one.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintCross(cairo_t* cr, Icon, const Colour& tint) {
    for (int pass = 0; pass < 2; ++pass) {
        // Rebuilt in each pass because cairo_stroke clears the path.
        cairo_move_to(cr, -0.24, -0.24);
        cairo_line_to(cr, 0.24, 0.24);
        cairo_move_to(cr, 0.24, -0.24);
        cairo_line_to(cr, -0.24, 0.24);
        (pass == 0 ? kLine : tint).set(cr);
        cairo_set_line_width(cr, pass == 0 ? 0.28 : 0.15);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::icons
