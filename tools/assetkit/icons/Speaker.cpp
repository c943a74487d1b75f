/*
 * Draws a loudspeaker in side view with two sound waves to its right.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintSpeaker(cairo_t* cr, Icon, const Colour& tint) {
    const double body[] = {-0.36, -0.12, -0.14, -0.12, 0.1,   -0.34,
                           0.1,   0.34,  -0.14, 0.12,  -0.36, 0.12};
    Paint::polygon(cr, body, 6);
    Paint::fillStroke(cr, tint, kLine, kW);
    // The radii come to 0.18 and 0.32. Stroking inside the loop clears the path, so no line joins
    // the two arcs.
    for (int i = 1; i <= 2; ++i) {
        cairo_arc(cr, 0.1, 0, 0.14 * i + 0.04, -0.8, 0.8);
        kLine.set(cr);
        cairo_set_line_width(cr, 0.07);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::icons
