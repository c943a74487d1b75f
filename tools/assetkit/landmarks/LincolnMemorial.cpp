#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A marble hall ringed by a long row of columns under a flat, stepped attic with no gable, on a
// broad flight of steps, the seated figure glimpsed between the middle columns.
void paintLincolnMemorial(cairo_t* cr, const Colour& c, double lw) {
    for (int i = 0; i < 4; ++i) {
        double half = 0.5 - i * 0.04;
        Paint::outlinedRect(cr, -half, 0.8 + i * 0.05, 2 * half, 0.05, c.darker(0.05 + i * 0.02),
                            lw * 0.6);
    }
    Paint::outlinedRect(cr, -0.44, 0.4, 0.88, 0.4, c.darker(0.2), lw);
    Paint::outlinedRect(cr, -0.05, 0.56, 0.1, 0.16, c.lighter(0.1), lw * 0.6);
    Paint::ellipse(cr, 0, 0.53, 0.03, 0.03);
    Paint::outlined(cr, c.lighter(0.1), lw * 0.5);
    for (int i = 0; i < 12; ++i) {
        if (i == 5 || i == 6) {
            continue;
        }
        Paint::outlinedRect(cr, -0.43 + i * 0.075, 0.4, 0.035, 0.4, c, lw * 0.6);
    }
    Paint::outlinedRect(cr, -0.48, 0.32, 0.96, 0.08, c, lw);
    for (int i = 0; i < 16; ++i) {
        Paint::outlinedRect(cr, -0.45 + i * 0.06, 0.34, 0.03, 0.03, c.darker(0.15), lw * 0.25);
    }
    Paint::outlinedRect(cr, -0.34, 0.24, 0.68, 0.08, c.lighter(0.05), lw);
    Paint::outlinedRect(cr, -0.36, 0.22, 0.72, 0.03, c.darker(0.1), lw * 0.6);
}

}  // namespace assetkit::landmarks
