/*
 * Draws a circular arrow as an open ring, with a triangular head in the gap at its upper right.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintRetry(cairo_t* cr, Icon, const Colour& tint) {
    // The 0.22 pass in the line colour leaves a 0.055 rim on each side of the 0.11 tint pass.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_arc(cr, 0, 0, 0.28, -0.3, 1.5 * M_PI);
        (pass == 0 ? kLine : tint).set(cr);
        cairo_set_line_width(cr, pass == 0 ? 0.22 : 0.11);
        cairo_stroke(cr);
    }
    const double head[] = {0.12, -0.44, 0.42, -0.24, 0.12, -0.05};
    Paint::polygon(cr, head, 3);
    Paint::fillStroke(cr, tint, kLine, kW);
}

}  // namespace assetkit::icons
