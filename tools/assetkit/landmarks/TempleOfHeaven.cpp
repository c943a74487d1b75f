#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A round hall of three blue conical roofs on a stepped white marble terrace.
void paintTempleOfHeaven(cairo_t* cr, const Colour& c, double lw) {
    for (int i = 0; i < 3; ++i) {
        Paint::outlinedRect(cr, -0.46 + i * 0.06, 0.86 + i * 0.0 - i * 0.05, 0.92 - i * 0.12, 0.05,
                            pal::white.mix(c, 0.1), lw);
    }
    const double tiers[][3] = {{0.4, 0.72, 0.32}, {0.54, 0.5, 0.24}, {0.32, 0.3, 0.16}};
    for (int i = 0; i < 3; ++i) {
        double half = tiers[i][2];
        Paint::outlinedRect(cr, -half * 0.8, tiers[i][1], half * 1.6,
                            (i == 0 ? 0.84 : tiers[i - 1][1]) - tiers[i][1] - 0.02,
                            pal::red.darker(0.1), lw);
        cairo_move_to(cr, -half, tiers[i][1] + 0.02);
        cairo_curve_to(cr, -half * 0.6, tiers[i][1] - 0.04, -half * 0.3, tiers[i][1] - 0.09, 0,
                       tiers[i][1] - 0.12);
        cairo_curve_to(cr, half * 0.3, tiers[i][1] - 0.09, half * 0.6, tiers[i][1] - 0.04, half,
                       tiers[i][1] + 0.02);
        cairo_close_path(cr);
        Paint::outlined(cr, pal::blue.mix(pal::teal, 0.3), lw);
    }
    cairo_arc(cr, 0, 0.16, 0.025, 0, 2 * M_PI);
    Paint::outlined(cr, pal::gold, lw * 0.6);
}

}  // namespace assetkit::landmarks
