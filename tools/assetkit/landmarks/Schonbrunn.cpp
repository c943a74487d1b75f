#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintSchonbrunn(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.48, 0.5, 0.96, 0.5, c, lw);
    Paint::outlinedRect(cr, -0.18, 0.35, 0.36, 0.65, c.lighter(0.1), lw);
    tri(cr, -0.2, 0.36, 0.0, 0.24, 0.2, 0.36, d, lw);
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 8; ++i) {
            double x = -0.44 + i * 0.12;
            if (x > -0.2 && x < 0.16) {
                continue;
            }
            Paint::outlinedRect(cr, x, 0.58 + r * 0.18, 0.06, 0.1, pal::navy.alpha(0.5), lw * 0.3);
        }
    }
    columns(cr, -0.16, 0.42, 0.32, 0.58, 4, pal::cream, lw);
}

}  // namespace assetkit::landmarks
