/*
 * Draws a tinted map pin with a white centre.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintPin(cairo_t* cr, Icon, const Colour& tint) {
    cairo_move_to(cr, 0, 0.48);
    cairo_curve_to(cr, -0.2, 0.2, -0.36, 0.02, -0.36, -0.14);
    // Begins at (-0.36, -0.14), exactly where the left curve ends, so the outline has no
    // kink-making join line.
    cairo_arc(cr, 0, -0.14, 0.36, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 0.36, 0.02, 0.2, 0.2, 0, 0.48);
    cairo_close_path(cr);
    Paint::fillStroke(cr, tint, kLine, kW);
    cairo_arc(cr, 0, -0.14, 0.15, 0, 2 * M_PI);
    pal::white.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
