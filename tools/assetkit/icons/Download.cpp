/*
 * Draws a white cloud with a tinted down arrow over it.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintDownload(cairo_t* cr, Icon, const Colour& tint) {
    cairo_arc(cr, -0.18, 0.0, 0.2, M_PI * 0.5, M_PI * 1.5);
    cairo_arc(cr, 0.02, -0.14, 0.24, M_PI, 2 * M_PI);
    // The end angle is below the start, so cairo adds a full turn and sweeps round the right side;
    // closing then gives a flat base at y = 0.2.
    cairo_arc(cr, 0.24, 0.04, 0.16, M_PI * 1.5, M_PI * 0.5);
    cairo_close_path(cr);
    Paint::fillStroke(cr, pal::white, kLine, kW);
    const double arrow[] = {-0.08, -0.06, 0.08, -0.06, 0.08, 0.22,  0.2,
                            0.22,  0.0,   0.44, -0.2,  0.22, -0.08, 0.22};
    Paint::polygon(cr, arrow, 7);
    Paint::fillStroke(cr, tint, kLine, kW);
}

}  // namespace assetkit::icons
