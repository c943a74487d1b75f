/*
 * Draws a blue disc with white grid lines.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintGlobe(cairo_t* cr, Icon, const Colour&) {
    cairo_arc(cr, 0, 0, 0.42, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::sky, kLine, kW);
    Paint::ellipse(cr, 0, 0, 0.18, 0.42);
    // Starts a separate subpath, so one stroke draws both the ellipse and the equator.
    cairo_move_to(cr, -0.42, 0);
    cairo_line_to(cr, 0.42, 0);
    pal::white.set(cr);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
}

}  // namespace assetkit::icons
