/*
 * Stacks a colonnaded block, a drum, a dome, a lantern and a gold ball from the bottom up.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintDome(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.45, 0.62, 0.9, 0.38, c, lw);
    columns(cr, -0.4, 0.66, 0.8, 0.34, 8, c.lighter(0.2), lw);
    // The drum ends at 0.63, which is 0.01 below the block's top edge, so no gap shows between
    // them.
    Paint::outlinedRect(cr, -0.26, 0.48, 0.52, 0.15, c, lw);
    dome(cr, 0, 0.49, 0.24, c.lighter(0.1), lw);
    Paint::outlinedRect(cr, -0.03, 0.14, 0.06, 0.12, c, lw * 0.6);
    cairo_arc(cr, 0, 0.12, 0.03, 0, 2 * M_PI);
    Paint::outlined(cr, pal::gold, lw * 0.5);
}

}  // namespace assetkit::landmarks
