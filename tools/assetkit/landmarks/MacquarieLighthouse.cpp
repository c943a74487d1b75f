#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintMacquarieLighthouse(cairo_t* cr, const Colour& c, double lw) {
    const double body[] = {-0.14, 1.0, -0.09, 0.3, 0.09, 0.3, 0.14, 1.0};
    Paint::polygon(cr, body, 4);
    Paint::outlined(cr, c, lw);
    for (int i = 0; i < 3; ++i) {
        double yy = 0.42 + i * 0.2;
        const double band[] = {-0.1 - i * 0.012, yy,        0.1 + i * 0.012,   yy,
                               0.11 + i * 0.013, yy + 0.08, -0.11 - i * 0.013, yy + 0.08};
        Paint::polygon(cr, band, 4);
        Paint::outlined(cr, pal::red, lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.08, 0.18, 0.16, 0.12, pal::yellow.lighter(0.3), lw);
    tri(cr, -0.11, 0.18, 0.0, 0.06, 0.11, 0.18, pal::red.darker(0.2), lw);
}

}  // namespace assetkit::landmarks
