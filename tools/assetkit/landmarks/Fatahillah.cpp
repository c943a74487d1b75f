#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A white two-storey Dutch town hall on a square, long rows of tall green-shuttered windows, a
// hipped red roof and the domed bell cupola in the middle.
void paintFatahillah(cairo_t* cr, const Colour& c, double lw) {
    Colour wall = pal::white.mix(c, 0.15);
    const double roof[] = {-0.48, 0.42, -0.4, 0.3, 0.4, 0.3, 0.48, 0.42};
    Paint::polygon(cr, roof, 4);
    Paint::outlined(cr, c.mix(pal::red, 0.4), lw);
    Paint::outlinedRect(cr, -0.48, 0.42, 0.96, 0.48, wall, lw);
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 9; ++i) {
            if (i == 4) {
                continue;
            }
            double x = -0.44 + i * 0.1, y = 0.47 + r * 0.22;
            Paint::outlinedRect(cr, x, y, 0.06, 0.15, pal::green.darker(0.3), lw * 0.4);
            Paint::outlinedRect(cr, x + 0.015, y + 0.02, 0.03, 0.11, pal::navy.alpha(0.6),
                                lw * 0.2);
        }
    }
    Paint::outlinedRect(cr, -0.08, 0.36, 0.16, 0.54, wall.darker(0.05), lw);
    archOpening(cr, -0.04, 0.72, 0.08, 0.18, pal::brown, lw * 0.5);
    Paint::outlinedRect(cr, -0.06, 0.48, 0.12, 0.04, wall.darker(0.2), lw * 0.4);
    // The cupola: an octagonal drum, a dome, a lantern and a vane.
    Paint::outlinedRect(cr, -0.07, 0.18, 0.14, 0.14, wall, lw * 0.8);
    archOpening(cr, -0.03, 0.2, 0.06, 0.1, pal::navy.alpha(0.5), lw * 0.4);
    dome(cr, 0, 0.18, 0.08, c.mix(pal::red, 0.4), lw * 0.8);
    Paint::outlinedRect(cr, -0.015, 0.04, 0.03, 0.07, wall, lw * 0.4);
    Paint::outlinedRect(cr, -0.005, 0.0, 0.01, 0.04, pal::outline, lw * 0.2);
    Paint::outlinedRect(cr, -0.5, 0.9, 1.0, 0.1, pal::paper.darker(0.15), lw);
    for (double x = -0.45; x < 0.5; x += 0.1) {
        cairo_move_to(cr, x, 0.9);
        cairo_line_to(cr, x - 0.04, 1.0);
    }
    pal::outline.alpha(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
