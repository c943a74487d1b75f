/*
 * Draws a film frame with a gradient window, edge holes and a star, in fixed colours.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintFilm(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.42, -0.36, 0.84, 0.72, 0.1);
    Paint::fillStroke(cr, Colour::hex(0x3B3B4F), kLine, kW);
    Paint::roundRect(cr, -0.24, -0.22, 0.48, 0.44, 0.05);
    Paint::vgrad(cr, -0.22, 0.22, pal::sky.lighter(0.3), pal::blue);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        for (int s : {-1, 1}) {
            // Holes span 0.25 to 0.35 on each side, clear of the window's edge at 0.24; the last
            // row ends at y = 0.3.
            Paint::roundRect(cr, 0.3 * s - 0.05, -0.3 + i * 0.17, 0.1, 0.09, 0.02);
            pal::white.set(cr);
            cairo_fill(cr);
        }
    }
    Paint::star(cr, 0, 0, 0.14, 0.06);
    pal::yellow.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
