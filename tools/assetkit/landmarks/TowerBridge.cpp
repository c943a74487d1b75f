/*
 * Paints water and walkways first, then builds one half of the bridge in each pass of a loop, with
 * s as the side.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Two gothic towers joined high up by walkways, the road between them raised.
void paintTowerBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.75);
    // Both walkways reach 0.22 each way, 0.02 past the towers' inner edges, so the towers painted
    // later hide their ends.
    Paint::outlinedRect(cr, -0.22, 0.2, 0.44, 0.05, pal::sky.darker(0.3), lw);
    Paint::outlinedRect(cr, -0.22, 0.28, 0.44, 0.04, pal::sky.darker(0.3), lw);
    for (int s : {-1, 1}) {
        const double leaf[] = {s * 0.06, 0.6, s * 0.2, 0.6, s * 0.2, 0.66, s * 0.02, 0.5};
        Paint::polygon(cr, leaf, 4);
        Paint::outlined(cr, c.darker(0.2), lw);
        double x = s * 0.29;
        Paint::outlinedRect(cr, x - 0.09, 0.14, 0.18, 0.72, c, lw);
        tri(cr, x - 0.1, 0.15, x, -0.02, x + 0.1, 0.15, pal::sky.darker(0.35), lw);
        for (double t : {-0.06, 0.06}) {
            tri(cr, x + t - 0.02, 0.15, x + t, 0.06, x + t + 0.02, 0.15, pal::sky.darker(0.35), lw);
        }
        Paint::roundRect(cr, x - 0.04, 0.3, 0.08, 0.14, 0.04);
        Paint::outlined(cr, pal::outline, lw * 0.5);
        Paint::roundRect(cr, x - 0.04, 0.52, 0.08, 0.14, 0.04);
        Paint::outlined(cr, pal::outline, lw * 0.5);
        // A rectangle starts at its left corner, so multiplying by s can't mirror it; each side
        // names its own corner, and the road runs between 0.38, the tower's outer edge, and 0.5.
        Paint::outlinedRect(cr, s > 0 ? 0.38 : -0.5, 0.6, 0.12, 0.06, c.darker(0.2), lw);
    }
}

}  // namespace assetkit::landmarks
