#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A classical gate of six columns under a deep attic, a chariot of four horses on top.
void paintBrandenburgGate(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.48, 0.92, 0.96, 0.08, c.darker(0.2), lw);
    for (int i = 0; i < 6; ++i) {
        Paint::outlinedRect(cr, -0.44 + i * 0.168, 0.44, 0.05, 0.48, c.lighter(0.1), lw);
    }
    Paint::outlinedRect(cr, -0.48, 0.32, 0.96, 0.12, c, lw);
    Paint::outlinedRect(cr, -0.42, 0.25, 0.84, 0.07, c.darker(0.1), lw);
    // The quadriga: four horses abreast and the chariot behind them.
    Colour bronze = Colour::hex(0x4F8F7A);
    for (int i = 0; i < 4; ++i) {
        double x = -0.16 + i * 0.08;
        Paint::ellipse(cr, x, 0.19, 0.04, 0.03);
        Paint::outlined(cr, bronze, lw * 0.6);
        Paint::outlinedRect(cr, x + 0.015, 0.1, 0.02, 0.08, bronze, lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.04, 0.06, 0.08, 0.14, bronze.darker(0.2), lw * 0.6);
}

}  // namespace assetkit::landmarks
