/*
 * Draws two people side by side, the right one overlapping the left.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintInvite(cairo_t* cr, Icon, const Colour&) {
    for (int s : {-1, 1}) {
        double x = 0.18 * s;
        cairo_arc(cr, x, -0.16, 0.15, 0, 2 * M_PI);
        Paint::fillStroke(cr, s < 0 ? pal::orange : pal::teal, kLine, kW);
        // The upper half circle, closed along y = 0.34, forms flat-bottomed shoulders.
        cairo_arc(cr, x, 0.34, 0.26, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        Paint::fillStroke(cr, s < 0 ? pal::orange : pal::teal, kLine, kW);
    }
}

}  // namespace assetkit::icons
