#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A tall white shaft rising from a broad square cup-shaped platform, crowned by a golden flame
// on a small lotus cup.
void paintMonas(cairo_t* cr, const Colour& c, double lw) {
    const double cup[] = {-0.46, 0.74, -0.3, 0.86, -0.3, 1.0, 0.3, 1.0, 0.3, 0.86, 0.46, 0.74};
    Paint::polygon(cr, cup, 6);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.48, 0.71, 0.96, 0.04, c.darker(0.1), lw * 0.7);
    windows(cr, -0.28, 0.88, 0.56, 0.1, 6, 1, pal::navy.alpha(0.35));
    const double shaft[] = {-0.07, 0.72, -0.035, 0.2, 0.035, 0.2, 0.07, 0.72};
    Paint::polygon(cr, shaft, 4);
    Paint::outlined(cr, c, lw);
    const double lotus[] = {-0.07, 0.14, -0.03, 0.21, 0.03, 0.21, 0.07, 0.14};
    Paint::polygon(cr, lotus, 4);
    Paint::outlined(cr, c.darker(0.15), lw * 0.7);
    cairo_move_to(cr, 0.0, 0.14);
    cairo_curve_to(cr, -0.08, 0.1, -0.03, 0.04, -0.01, -0.02);
    cairo_curve_to(cr, 0.02, 0.03, 0.07, 0.06, 0.0, 0.14);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::gold, lw * 0.7);
}

}  // namespace assetkit::landmarks
