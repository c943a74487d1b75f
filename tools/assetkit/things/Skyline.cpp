/*
 * Draws nine blocks side by side in one colour, then lighter windows over them. Heights come from
 * a sine of index and style, between 0.35h and 0.95h.
 */
#include <cmath>

#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSkyline(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    for (int i = 0; i < 9; ++i) {
        double bw = w / 9, bh = h * (0.35 + 0.6 * std::fabs(std::sin(i * 1.7 + o.style)));
        // The extra unit of width overlaps the next block, which hides seams.
        cairo_rectangle(cr, x + i * bw, y + h - bh, bw + 1, bh);
    }
    c.set(cr);
    cairo_fill(cr);
    // Faint windows on the distant blocks.
    for (int i = 0; i < 9; ++i) {
        // Must match the formula above, or windows would stray off their blocks.
        double bw = w / 9, bh = h * (0.35 + 0.6 * std::fabs(std::sin(i * 1.7 + o.style)));
        for (double wy = y + h - bh + 8; wy < y + h - 8; wy += 14) {
            for (double wx = x + i * bw + 8; wx < x + (i + 1) * bw - 10; wx += 14) {
                cairo_rectangle(cr, wx, wy, 5, 6);
            }
        }
    }
    c.lighter(0.35).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::things
