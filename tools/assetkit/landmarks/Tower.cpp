/*
 * Stacks a shaft, a row of battlements, windows and a red roof.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintTower(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.14, 0.25, 0.28, 0.75, c, lw);
    // Blocks 0.07 wide every 0.09 leave gaps of 0.02 and span -0.17 to 0.17, just inside the
    // roof's eaves.
    for (int i = 0; i < 4; ++i) {
        Paint::outlinedRect(cr, -0.17 + i * 0.09, 0.18, 0.07, 0.08, c, lw * 0.7);
    }
    windows(cr, -0.1, 0.35, 0.2, 0.5, 1, 3, pal::navy.alpha(0.7));
    const double roof[] = {-0.18, 0.18, 0.18, 0.18, 0.0, 0.02};
    Paint::polygon(cr, roof, 3);
    Paint::outlined(cr, pal::red.darker(0.1), lw);
}

}  // namespace assetkit::landmarks
