/*
 * Traces a tinted eight-toothed wheel as one closed path, then puts a brown hub on top.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintGear(cairo_t* cr, Icon, const Colour& tint) {
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        double r = (i % 2 == 0) ? 0.44 : 0.34;
        // Each step covers 22.5 degrees and starts at the angle where the last ended, so the
        // change between 0.44 and 0.34 is a radial edge.
        double a0 = a - M_PI / 16, a1 = a + M_PI / 16;
        if (i == 0) {
            cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
        }
        cairo_line_to(cr, r * std::cos(a0), r * std::sin(a0));
        cairo_line_to(cr, r * std::cos(a1), r * std::sin(a1));
    }
    cairo_close_path(cr);
    Paint::fillStroke(cr, tint, kLine, kW);
    cairo_arc(cr, 0, 0, 0.14, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::brown, kLine, kW);
}

}  // namespace assetkit::icons
