#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintGreatWall(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.5, 0.8);
    cairo_curve_to(cr, -0.2, 0.55, 0.1, 0.75, 0.5, 0.45);
    cairo_line_to(cr, 0.5, 0.62);
    cairo_curve_to(cr, 0.1, 0.9, -0.2, 0.72, -0.5, 0.97);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (double x : {-0.25, 0.22}) {
        double y = x < 0 ? 0.6 : 0.55;
        Paint::outlinedRect(cr, x - 0.08, y - 0.18, 0.16, 0.22, c.lighter(0.1), lw);
        tri(cr, x - 0.1, y - 0.17, x, y - 0.28, x + 0.1, y - 0.17, pal::red.darker(0.2), lw);
    }
    const double hill[] = {-0.5, 1.0, -0.5, 0.9, 0.0, 0.8, 0.5, 0.66, 0.5, 1.0};
    Paint::polygon(cr, hill, 5);
    Paint::outlined(cr, pal::green.darker(0.1), lw);
}

}  // namespace assetkit::landmarks
