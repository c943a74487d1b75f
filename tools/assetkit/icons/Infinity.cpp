/*
 * Traces a figure of eight twice, a dark pass under a narrower pink one.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintInfinity(cairo_t* cr, Icon, const Colour&) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (int i = 0; i <= 64; ++i) {
            double t = i * 2 * M_PI / 64;
            double d = 1 + std::sin(t) * std::sin(t);
            // At t = 0 this gives (0.42, 0); at a quarter turn it gives the centre, where the
            // loops cross.
            double x = 0.42 * std::cos(t) / d, y = 0.42 * std::sin(t) * std::cos(t) / d;
            i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        (pass == 0 ? kLine : pal::pink).set(cr);
        cairo_set_line_width(cr, pass == 0 ? 0.2 : 0.1);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::icons
