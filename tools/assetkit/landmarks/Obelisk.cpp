/*
 * Stacks a plinth, a tapering shaft, a pointed cap and a gold star.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintObelisk(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.22, 0.88, 0.44, 0.12, c.darker(0.1), lw);
    const double p[] = {-0.08, 0.88, -0.05, 0.2, 0.05, 0.2, 0.08, 0.88};
    Paint::polygon(cr, p, 4);
    Paint::outlined(cr, c, lw);
    // The cap's base matches the shaft's top, from -0.05 to 0.05 at 0.2, so change them together.
    tri(cr, -0.05, 0.2, 0.0, 0.1, 0.05, 0.2, c.lighter(0.2), lw);
    Paint::star(cr, 0, 0.05, 0.06, 0.025);
    Paint::outlined(cr, pal::gold, lw * 0.5);
}

}  // namespace assetkit::landmarks
