#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A white dome on a drum of columns over a wide front with lower wings to both sides.
void paintCapitol(cairo_t* cr, const Colour& c, double lw) {
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.5 * s - (s > 0 ? 0.16 : 0.0), 0.74, 0.16, 0.26, c, lw);
        windows(cr, 0.5 * s - (s > 0 ? 0.15 : -0.01), 0.78, 0.14, 0.18, 2, 2,
                pal::navy.alpha(0.35));
    }
    Paint::outlinedRect(cr, -0.36, 0.62, 0.72, 0.38, c, lw);
    columns(cr, -0.32, 0.66, 0.64, 0.34, 8, c.lighter(0.2), lw);
    Paint::outlinedRect(cr, -0.26, 0.48, 0.52, 0.15, c, lw);
    columns(cr, -0.24, 0.49, 0.48, 0.13, 10, c.lighter(0.2), lw * 0.6);
    dome(cr, 0, 0.49, 0.24, c.lighter(0.1), lw);
    Paint::outlinedRect(cr, -0.03, 0.14, 0.06, 0.12, c, lw * 0.6);
    // The bronze figure of Freedom on the lantern.
    const double figure[] = {-0.02, 0.14, 0.02, 0.14, 0.012, 0.08, -0.012, 0.08};
    Paint::polygon(cr, figure, 4);
    Paint::outlined(cr, pal::brown.lighter(0.2), lw * 0.4);
    cairo_arc(cr, 0, 0.07, 0.014, 0, 2 * M_PI);
    Paint::outlined(cr, pal::brown.lighter(0.2), lw * 0.4);
}

}  // namespace assetkit::landmarks
