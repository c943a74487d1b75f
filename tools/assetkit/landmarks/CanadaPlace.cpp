#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A long pier building on the harbour under a row of five white fabric sails, a cruise ship's
// bow along one side and the glass hotel tower behind.
void paintCanadaPlace(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, 0.18, 0.1, 0.26, 0.6, pal::sky.darker(0.1), lw);
    windows(cr, 0.2, 0.14, 0.22, 0.52, 3, 8, pal::white.alpha(0.6));
    water(cr, 0.8);
    Paint::outlinedRect(cr, -0.5, 0.62, 1.0, 0.2, pal::grey.lighter(0.2), lw);
    windows(cr, -0.48, 0.66, 0.96, 0.12, 12, 1, pal::sky.darker(0.2));
    for (int i = 0; i < 5; ++i) {
        double x = -0.44 + i * 0.18;
        cairo_move_to(cr, x - 0.08, 0.62);
        cairo_curve_to(cr, x - 0.06, 0.5, x - 0.02, 0.4, x, 0.3 + (i % 2) * 0.04);
        cairo_curve_to(cr, x + 0.02, 0.4, x + 0.06, 0.5, x + 0.08, 0.62);
        cairo_close_path(cr);
        Paint::outlined(cr, c, lw);
        cairo_move_to(cr, x, 0.3 + (i % 2) * 0.04);
        cairo_line_to(cr, x, 0.25 + (i % 2) * 0.04);
        pal::outline.set(cr);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
    }
    const double ship[] = {-0.5, 0.84, -0.1, 0.84, -0.16, 0.96, -0.5, 0.96};
    Paint::polygon(cr, ship, 4);
    Paint::outlined(cr, pal::white, lw);
    Paint::outlinedRect(cr, -0.5, 0.78, 0.32, 0.06, pal::white.darker(0.05), lw * 0.7);
    windows(cr, -0.5, 0.86, 0.34, 0.06, 8, 1, pal::navy.alpha(0.5));
}

}  // namespace assetkit::landmarks
