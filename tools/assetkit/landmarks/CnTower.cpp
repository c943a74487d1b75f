#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A concrete shaft on three flared legs, the doughnut of the main pod a third of the way down,
// the small sky pod above it and a long antenna to the top.
void paintCnTower(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.2);
    const double base[] = {-0.13, 1.0,  -0.03, 0.46, 0.03, 0.46,  0.13,
                           1.0,   0.04, 1.0,   0.0,  0.8,  -0.04, 1.0};
    Paint::polygon(cr, base, 7);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.025, 0.16, 0.05, 0.32, c, lw);
    Paint::ellipse(cr, 0, 0.4, 0.15, 0.035);
    Paint::outlined(cr, d, lw);
    Paint::roundRect(cr, -0.13, 0.33, 0.26, 0.07, 0.03);
    Paint::outlined(cr, c.lighter(0.2), lw);
    Paint::ellipse(cr, 0, 0.33, 0.11, 0.025);
    Paint::outlined(cr, pal::navy.alpha(0.6), lw * 0.6);
    Paint::roundRect(cr, -0.045, 0.16, 0.09, 0.04, 0.015);
    Paint::outlined(cr, d, lw * 0.7);
    const double mast[] = {-0.014, 0.16, 0.014, 0.16, 0.004, -0.04, -0.004, -0.04};
    Paint::polygon(cr, mast, 4);
    Paint::outlined(cr, pal::red.lighter(0.2), lw * 0.5);
}

}  // namespace assetkit::landmarks
