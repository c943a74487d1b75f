/*
 * Builds a camera from fixed colours in back-to-front layers, so the caller's tint has no effect.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintCamera(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.44, -0.24, 0.88, 0.6, 0.12);
    Paint::fillStroke(cr, Colour::hex(0x4E5D73), kLine, kW);
    // Starts at -0.38 and ends at -0.22, overlapping the body's top edge at -0.24 so no gap shows.
    Paint::roundRect(cr, -0.2, -0.38, 0.3, 0.16, 0.05);
    Paint::fillStroke(cr, Colour::hex(0x4E5D73), kLine, kW);
    cairo_arc(cr, 0, 0.06, 0.22, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::sky.lighter(0.2), kLine, kW);
    cairo_arc(cr, 0, 0.06, 0.1, 0, 2 * M_PI);
    pal::navy.set(cr);
    cairo_fill(cr);
    cairo_arc(cr, 0.3, -0.13, 0.05, 0, 2 * M_PI);
    pal::yellow.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
