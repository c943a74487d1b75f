/*
 * Draws three gabled houses side by side, each 0.3 wide, so together they fill x from -0.45 to
 * 0.45 without gaps.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintHouses(cairo_t* cr, const Colour& c, double lw) {
    // One colour a house, the first being the caller's; the loop count must match this list.
    const Colour cols[] = {c, pal::teal.lighter(0.3), pal::yellow.lighter(0.3)};
    for (int i = 0; i < 3; ++i) {
        double x = -0.45 + i * 0.3;
        const double roof[] = {x, 0.45, x + 0.15, 0.2, x + 0.3, 0.45};
        Paint::outlinedRect(cr, x, 0.45, 0.3, 0.55, cols[i], lw);
        Paint::polygon(cr, roof, 3);
        Paint::outlined(cr, cols[i].darker(0.3), lw);
        windows(cr, x + 0.03, 0.5, 0.24, 0.32, 2, 2, pal::white);
        Paint::outlinedRect(cr, x + 0.11, 0.84, 0.08, 0.16, pal::brown, lw * 0.6);
    }
}

}  // namespace assetkit::landmarks
