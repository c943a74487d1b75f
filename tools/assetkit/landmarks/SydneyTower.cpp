#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintSydneyTower(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.05, 0.3, 0.1, 0.7, c, lw);
    Paint::ellipse(cr, 0, 0.3, 0.16, 0.07);
    Paint::outlined(cr, d, lw);
    Paint::ellipse(cr, 0, 0.25, 0.12, 0.05);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.02, 0.0, 0.04, 0.22, c, lw * 0.7);
    cairo_arc(cr, 0, 0.3, 0.05, 0, 2 * M_PI);
    pal::yellow.lighter(0.4).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
