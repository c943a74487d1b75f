/*
 * Draws a tinted label pointing right. Its hole is a white dot painted on top, not cut through to
 * the background.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintTag(cairo_t* cr, Icon, const Colour& tint) {
    const double pts[] = {-0.44, -0.22, 0.24, -0.22, 0.44, 0, 0.24, 0.22, -0.44, 0.22};
    Paint::polygon(cr, pts, 5);
    Paint::fillStroke(cr, tint, kLine, kW);
    cairo_arc(cr, 0.22, 0, 0.06, 0, 2 * M_PI);
    pal::white.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
