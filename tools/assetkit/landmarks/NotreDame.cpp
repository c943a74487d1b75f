#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The west front: two square towers with flat tops, the great rose window between them over
// three pointed portals, and the slender spire rising from the roof behind.
void paintNotreDame(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.2);
    const double spire[] = {-0.02, 0.34, 0.0, 0.0, 0.02, 0.34};
    Paint::polygon(cr, spire, 3);
    Paint::outlined(cr, pal::grey.darker(0.2), lw * 0.7);
    Paint::outlinedRect(cr, -0.16, 0.34, 0.32, 0.66, c, lw);
    for (int s : {-1, 1}) {
        double tx = 0.27 * s;
        Paint::outlinedRect(cr, tx - 0.12, 0.12, 0.24, 0.88, c, lw);
        Paint::outlinedRect(cr, tx - 0.13, 0.1, 0.26, 0.04, d, lw * 0.7);
        for (int i : {-1, 1}) {
            archOpening(cr, tx + i * 0.05 - 0.025, 0.18, 0.05, 0.2, d.darker(0.3), lw * 0.5);
        }
        archOpening(cr, tx - 0.07, 0.72, 0.14, 0.28, d.darker(0.2), lw * 0.6);
    }
    Paint::outlinedRect(cr, -0.5, 0.36, 1.0, 0.03, d, lw * 0.6);
    Paint::outlinedRect(cr, -0.5, 0.62, 1.0, 0.03, d, lw * 0.6);
    cairo_arc(cr, 0, 0.5, 0.1, 0, 2 * M_PI);
    Paint::outlined(cr, pal::purple.lighter(0.3), lw * 0.7);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 0, 0.5);
        cairo_line_to(cr, 0.1 * std::cos(a), 0.5 + 0.1 * std::sin(a));
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    archOpening(cr, -0.08, 0.7, 0.16, 0.3, pal::brown, lw * 0.6);
}

}  // namespace assetkit::landmarks
