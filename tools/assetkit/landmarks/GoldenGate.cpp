/*
 * Draws a suspension bridge in depth order: headland, water, cables, deck, then towers. The deck
 * hides the hanger ends at y = 0.6, and the towers cover both the deck and the cable ends.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Tall slender towers of stacked portals narrowing upwards, a deep main span and the green
// headland behind one end.
void paintGoldenGate(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.5, 0.78);
    cairo_curve_to(cr, -0.45, 0.5, -0.32, 0.46, -0.2, 0.78);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.2), lw);
    water(cr, 0.78);
    for (int s : {-1, 1}) {
        // The side cables run outwards from the towers, so for s = -1 the end x is less than the
        // start x.
        cable(cr, 0.3 * s, 0.06, 0.5 * s, 0.5, 0.03, 0.6, 0.05, c, lw);
    }
    cable(cr, -0.3, 0.06, 0.3, 0.06, 0.24, 0.6, 0.05, c, lw);
    Paint::outlinedRect(cr, -0.5, 0.58, 1.0, 0.05, c.darker(0.15), lw);
    for (int s : {-1, 1}) {
        double tx = 0.3 * s;
        for (int leg : {-1, 1}) {
            // Each leg widens and moves outwards towards its foot: the right leg at tx = 0.3 spans
            // 0.325 to 0.365 at the top and 0.33 to 0.38 below.
            const double p[] = {tx + leg * 0.045 - 0.02,  0.04, tx + leg * 0.045 + 0.02,  0.04,
                                tx + leg * 0.055 + 0.025, 0.92, tx + leg * 0.055 - 0.025, 0.92};
            Paint::polygon(cr, p, 4);
            Paint::outlined(cr, c, lw);
        }
        for (double y : {0.12, 0.26, 0.4, 0.66}) {
            Paint::outlinedRect(cr, tx - 0.05, y, 0.1, 0.035, c.darker(0.1), lw * 0.6);
        }
        Paint::outlinedRect(cr, tx - 0.09, 0.9, 0.18, 0.1, pal::grey.lighter(0.2), lw);
    }
}

}  // namespace assetkit::landmarks
