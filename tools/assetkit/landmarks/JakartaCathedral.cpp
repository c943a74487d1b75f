/*
 * Draws a church front in depth order: the rear spire, the nave and its gable, then the two
 * towers, with the rose window and door last. The nave and gable hide the foot of the rear spire,
 * leaving the part above y = 0.3 in view.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A grey neo-Gothic front whose two open-lattice iron spires flank a rose window, and a third
// thin spire over the crossing behind.
void paintJakartaCathedral(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    tri(cr, 0.0, 0.02, 0.04, 0.4, -0.04, 0.4, d, lw * 0.7);
    Paint::outlinedRect(cr, -0.2, 0.44, 0.4, 0.56, c, lw);
    tri(cr, -0.2, 0.45, 0.0, 0.3, 0.2, 0.45, c.lighter(0.1), lw);
    for (int s : {-1, 1}) {
        double tx = 0.28 * s;
        Paint::outlinedRect(cr, tx - 0.09, 0.34, 0.18, 0.66, c, lw);
        const double sp[] = {tx - 0.08, 0.35, tx, 0.02, tx + 0.08, 0.35};
        Paint::polygon(cr, sp, 3);
        Paint::outlined(cr, d, lw);
        for (double y = 0.12; y < 0.34; y += 0.06) {
            // Widens by 0.25 for each unit below the tip at 0.02, close to the spire's own slope
            // of 0.08 / 0.33. The crosses therefore follow the taper, with half-width 0.025 at y =
            // 0.12 and 0.07 at y = 0.30.
            double half = (y - 0.02) * 0.25;
            cairo_move_to(cr, tx - half, y);
            cairo_line_to(cr, tx + half, y + 0.05);
            cairo_move_to(cr, tx + half, y);
            cairo_line_to(cr, tx - half, y + 0.05);
        }
        pal::outline.set(cr);
        cairo_set_line_width(cr, lw * 0.35);
        cairo_stroke(cr);
        archOpening(cr, tx - 0.03, 0.5, 0.06, 0.18, pal::navy.alpha(0.6), lw * 0.5);
    }
    Paint::ellipse(cr, 0, 0.56, 0.08, 0.08);
    Paint::outlined(cr, pal::sky.lighter(0.2), lw * 0.7);
    archOpening(cr, -0.08, 0.76, 0.16, 0.24, pal::brown, lw * 0.6);
}

}  // namespace assetkit::landmarks
