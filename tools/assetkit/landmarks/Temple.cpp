/*
 * Paints a plain temple front, with the beam laid after the columns so that it covers their top
 * 0.01.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintTemple(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.46, 0.88, 0.92, 0.12, c.darker(0.1), lw);
    columns(cr, -0.42, 0.42, 0.84, 0.46, 6, c, lw);
    Paint::outlinedRect(cr, -0.46, 0.36, 0.92, 0.07, c, lw);
    tri(cr, -0.48, 0.36, 0.0, 0.14, 0.48, 0.36, c.lighter(0.1), lw);
}

}  // namespace assetkit::landmarks
