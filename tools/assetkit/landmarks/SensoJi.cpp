/*
 * Stacks four shrinking storeys from the bottom up.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintSensoJi(cairo_t* cr, const Colour& c, double lw) {
    for (int i = 0; i < 4; ++i) {
        double y = 0.9 - i * 0.2;
        double half = 0.3 - i * 0.05;
        // The wall reaches 0.02 below y to cover the tip of the roof beneath: the second storey
        // ends at 0.72, the first roof peaks at 0.70.
        Paint::outlinedRect(cr, -half * 0.7, y - 0.12, half * 1.4, 0.14, pal::cream.darker(0.05),
                            lw * 0.7);
        roofTier(cr, 0, y - 0.12, half, c, lw);
    }
    Paint::outlinedRect(cr, -0.3, 0.9, 0.6, 0.1, pal::cream.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.015, 0.02, 0.03, 0.12, pal::gold, lw * 0.4);
}

}  // namespace assetkit::landmarks
