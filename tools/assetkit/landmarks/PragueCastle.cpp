#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A long pale palace front with rows of windows along a hilltop, and the dark Gothic
// cathedral's twin spires and its green-capped great tower rising out of the middle.
void paintPragueCastle(cairo_t* cr, const Colour& c, double lw) {
    Colour dark = pal::grey.darker(0.35);
    cairo_move_to(cr, -0.5, 0.78);
    cairo_curve_to(cr, -0.2, 0.72, 0.2, 0.72, 0.5, 0.78);
    cairo_line_to(cr, 0.5, 1.0);
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.15), lw);
    for (double x : {-0.06, 0.06}) {
        Paint::outlinedRect(cr, x - 0.035, 0.18, 0.07, 0.4, dark, lw * 0.8);
        tri(cr, x - 0.04, 0.19, x, 0.0, x + 0.04, 0.19, dark.darker(0.1), lw * 0.7);
    }
    Paint::outlinedRect(cr, 0.12, 0.26, 0.1, 0.32, dark, lw * 0.8);
    dome(cr, 0.17, 0.27, 0.06, pal::teal.mix(pal::green, 0.4), lw * 0.7);
    Paint::outlinedRect(cr, 0.16, 0.14, 0.02, 0.08, pal::teal, lw * 0.4);
    const double nave[] = {-0.12, 0.58, -0.12, 0.44, 0.0, 0.36, 0.12, 0.44, 0.12, 0.58};
    Paint::polygon(cr, nave, 5);
    Paint::outlined(cr, dark.lighter(0.1), lw * 0.8);
    Paint::outlinedRect(cr, -0.48, 0.56, 0.96, 0.2, c, lw);
    Paint::outlinedRect(cr, -0.49, 0.52, 0.98, 0.05, pal::red.darker(0.3), lw * 0.7);
    windows(cr, -0.47, 0.58, 0.94, 0.16, 16, 2, pal::navy.alpha(0.45));
}

}  // namespace assetkit::landmarks
