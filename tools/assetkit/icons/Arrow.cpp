/*
 * Draws a block arrow pointing right, filled with the tint.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintArrow(cairo_t* cr, Icon, const Colour& tint) {
    const double pts[] = {-0.4, -0.14, 0.08, -0.14, 0.08, -0.36, 0.44,
                          0.0,  0.08,  0.36, 0.08,  0.14, -0.4,  0.14};
    // The count is in points, not numbers: 14 values make 7.
    Paint::polygon(cr, pts, 7);
    Paint::fillStroke(cr, tint, kLine, kW);
}

}  // namespace assetkit::icons
