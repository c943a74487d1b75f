/*
 * Builds each spire with one lambda, the side ones first, then the great one, and hides their feet
 * behind a base strip.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A temple spire of stacked, tapering tiers with smaller spires at its corners.
void paintWatArun(cairo_t* cr, const Colour& c, double lw) {
    auto spire = [&](double cx, double base, double half, double top, const Colour& col) {
        int tiers = 6;
        for (int i = 0; i < tiers; ++i) {
            double t0 = base - (base - top) * i / tiers, t1 = base - (base - top) * (i + 1) / tiers;
            // Each tier narrows by 0.14 of half, so the sixth ends at 0.16, just wider than the
            // gold tip's 0.15.
            double h0 = half * (1 - 0.14 * i), h1 = half * (1 - 0.14 * (i + 1));
            const double tier[] = {cx - h0, t0, cx + h0, t0, cx + h1, t1, cx - h1, t1};
            Paint::polygon(cr, tier, 4);
            Paint::outlined(cr, i % 2 == 0 ? col : col.lighter(0.3), lw);
        }
        // The tip adds a quarter of the spire's height: the middle one rises from 0.15 to about
        // -0.06.
        tri(cr, cx - half * 0.15, top, cx, top - (base - top) * 0.25, cx + half * 0.15, top,
            pal::gold, lw);
    };
    for (int s : {-1, 1}) {
        spire(s * 0.34, 1.0, 0.1, 0.5, c.darker(0.1));
    }
    spire(0, 1.0, 0.24, 0.15, c);
    Paint::outlinedRect(cr, -0.5, 0.94, 1.0, 0.06, c.darker(0.3), lw);
}

}  // namespace assetkit::landmarks
