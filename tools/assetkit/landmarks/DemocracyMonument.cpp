#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A round central turret under a small dome and tray, with four tall pale wings like upright
// blades standing round it on a circular traffic island.
void paintDemocracyMonument(cairo_t* cr, const Colour& c, double lw) {
    Paint::ellipse(cr, 0, 0.93, 0.48, 0.07);
    Paint::outlined(cr, pal::green, lw);
    Paint::outlinedRect(cr, -0.36, 0.86, 0.72, 0.06, c.darker(0.1), lw * 0.7);
    for (double x : {-0.36, -0.16, 0.16, 0.36}) {
        double w = std::abs(x) > 0.2 ? 0.08 : 0.1;
        const double blade[] = {x - w / 2, 0.87,      x - w / 2, 0.4,       x,
                                0.28,      x + w / 2, 0.4,       x + w / 2, 0.87};
        Paint::polygon(cr, blade, 5);
        Paint::outlined(cr, c.lighter(std::abs(x) > 0.2 ? 0.15 : 0.05), lw);
        Paint::outlinedRect(cr, x - w / 4, 0.72, w / 2, 0.1, c.darker(0.2), lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.07, 0.46, 0.14, 0.4, c, lw);
    Paint::outlinedRect(cr, -0.04, 0.7, 0.08, 0.16, pal::gold.darker(0.1), lw * 0.6);
    Paint::outlinedRect(cr, -0.1, 0.43, 0.2, 0.04, c.darker(0.1), lw * 0.7);
    dome(cr, 0, 0.43, 0.07, c.lighter(0.1), lw * 0.8);
    Paint::outlinedRect(cr, -0.04, 0.33, 0.08, 0.03, pal::gold, lw * 0.5);
    Paint::outlinedRect(cr, -0.01, 0.3, 0.02, 0.04, pal::gold, lw * 0.4);
}

}  // namespace assetkit::landmarks
