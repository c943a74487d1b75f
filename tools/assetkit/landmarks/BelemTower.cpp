#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A white limestone tower standing in the river on a wide bastion, its corners set with little
// domed watch turrets, a balcony of arches and a crenellated top.
void paintBelemTower(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.84);
    const double bastion[] = {-0.44, 0.92, -0.4, 0.6, 0.4, 0.6, 0.44, 0.92};
    Paint::polygon(cr, bastion, 4);
    Paint::outlined(cr, c.darker(0.05), lw);
    for (int i = 0; i < 8; ++i) {
        Paint::outlinedRect(cr, -0.39 + i * 0.1, 0.55, 0.06, 0.06, c, lw * 0.5);
    }
    for (int i = 0; i < 5; ++i) {
        archOpening(cr, -0.34 + i * 0.16, 0.7, 0.06, 0.1, c.darker(0.4), lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.16, 0.12, 0.32, 0.5, c, lw);
    for (int i = 0; i < 4; ++i) {
        Paint::outlinedRect(cr, -0.16 + i * 0.09, 0.07, 0.05, 0.06, c, lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.18, 0.36, 0.36, 0.04, c.darker(0.1), lw * 0.6);
    for (int i = 0; i < 3; ++i) {
        archOpening(cr, -0.12 + i * 0.085, 0.4, 0.06, 0.1, pal::navy.alpha(0.5), lw * 0.4);
    }
    archOpening(cr, -0.03, 0.18, 0.06, 0.12, pal::navy.alpha(0.5), lw * 0.4);
    for (double x : {-0.42, -0.2, 0.2, 0.42}) {
        double y = std::abs(x) > 0.3 ? 0.5 : 0.2;
        Paint::outlinedRect(cr, x - 0.025, y, 0.05, 0.08, c, lw * 0.5);
        dome(cr, x, y + 0.005, 0.03, c.darker(0.1), lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.04, 0.5, 0.08, 0.04, pal::red.darker(0.1), lw * 0.4);
}

}  // namespace assetkit::landmarks
