#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A limestone tower rising in art deco setbacks from a broad base: the long shaft striped by its
// window bays, a stepped crown, the lit observation lantern and the tall mast.
void paintEmpireState(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.34, 0.84, 0.68, 0.16, c.darker(0.08), lw);
    windows(cr, -0.32, 0.86, 0.64, 0.12, 10, 2, pal::yellow.lighter(0.4));
    Paint::outlinedRect(cr, -0.24, 0.76, 0.48, 0.09, c, lw);
    Paint::outlinedRect(cr, -0.17, 0.26, 0.34, 0.51, c, lw);
    for (double x = -0.13; x < 0.14; x += 0.052) {
        Paint::outlinedRect(cr, x, 0.3, 0.02, 0.44, pal::navy.mix(c, 0.5), lw * 0.2);
    }
    for (int i = 0; i < 3; ++i) {
        double half = 0.12 - i * 0.03, y = 0.26 - (i + 1) * 0.035;
        Paint::outlinedRect(cr, -half, y, 2 * half, 0.04, c.lighter(0.05 * i), lw * 0.8);
    }
    Paint::outlinedRect(cr, -0.04, 0.1, 0.08, 0.06, pal::yellow.lighter(0.3), lw * 0.7);
    tri(cr, -0.04, 0.1, 0.0, 0.05, 0.04, 0.1, c, lw * 0.6);
    const double mast[] = {-0.012, 0.06, 0.012, 0.06, 0.004, -0.04, -0.004, -0.04};
    Paint::polygon(cr, mast, 4);
    Paint::outlined(cr, c.lighter(0.2), lw * 0.5);
}

}  // namespace assetkit::landmarks
