/*
 * Draws a blue disc with a white letter i built from a dot and a bar.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintInfo(cairo_t* cr, Icon, const Colour&) {
    cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::sky, kLine, kW);
    cairo_arc(cr, 0, -0.2, 0.07, 0, 2 * M_PI);
    pal::white.set(cr);
    cairo_fill(cr);
    Paint::roundRect(cr, -0.06, -0.06, 0.12, 0.32, 0.04);
    // White is still the source from the dot.
    cairo_fill(cr);
}

}  // namespace assetkit::icons
