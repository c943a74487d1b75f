/*
 * Draws an upright pencil in a rotated frame, in fixed colours.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintEdit(cairo_t* cr, Icon, const Colour&) {
    cairo_save(cr);
    // Turns the tip from (0, 0.46) to about (-0.33, 0.33), the lower left.
    cairo_rotate(cr, M_PI / 4);
    Paint::roundRect(cr, -0.12, -0.44, 0.24, 0.7, 0.04);
    Paint::fillStroke(cr, pal::yellow, kLine, kW);
    const double tip[] = {-0.12, 0.26, 0.12, 0.26, 0, 0.46};
    Paint::polygon(cr, tip, 3);
    Paint::fillStroke(cr, pal::cream, kLine, kW);
    cairo_restore(cr);
}

}  // namespace assetkit::icons
