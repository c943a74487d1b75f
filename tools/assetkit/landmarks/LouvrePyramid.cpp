#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintLouvrePyramid(cairo_t* cr, const Colour& c, double lw) {
    const double p[] = {-0.45, 1.0, 0.0, 0.25, 0.45, 1.0};
    Paint::polygon(cr, p, 3);
    Paint::vgrad(cr, 0.25, 1.0, pal::sky.lighter(0.6), c);
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    for (int i = 1; i < 4; ++i) {
        double yy = 0.25 + i * 0.1875;
        double half = (yy - 0.25) * 0.6;
        cairo_move_to(cr, -half, yy);
        cairo_line_to(cr, half, yy);
    }
    cairo_move_to(cr, 0, 0.25);
    cairo_line_to(cr, 0, 1.0);
    pal::white.alpha(0.7).set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
