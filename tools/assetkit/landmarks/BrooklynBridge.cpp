/*
 * Paints the water, cables and stays first, then the deck, then the towers. That order matters:
 * the deck hides the lower ends of the stays, and the stone hides the cable ends, which lie on
 * each tower's centre line.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Two broad granite towers, each pierced by a pair of pointed arches, with the cables and the
// diagonal stays fanning from their tops.
void paintBrooklynBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.8);
    Colour stone = c.mix(pal::cream, 0.35);
    for (int s : {-1, 1}) {
        double tx = 0.25 * s;
        cable(cr, tx, 0.24, 0.5 * s, 0.62, 0.04, 0.66, 0.06, c.darker(0.3), lw);
        // Multiplying by -s sends the stays towards midspan. From the left tower at -0.25 they
        // land at -0.05, 0.15 and 0.35, so the two fans cross.
        for (double k : {0.3, 0.5, 0.7}) {
            cairo_move_to(cr, tx, 0.26);
            cairo_line_to(cr, tx + (k - 0.1) * -s, 0.66);
        }
        c.darker(0.3).set(cr);
        cairo_set_line_width(cr, lw * 0.3);
        cairo_stroke(cr);
    }
    cable(cr, -0.25, 0.24, 0.25, 0.24, 0.18, 0.66, 0.05, c.darker(0.3), lw);
    Paint::outlinedRect(cr, -0.5, 0.64, 1.0, 0.06, c.darker(0.2), lw);
    for (int s : {-1, 1}) {
        double tx = 0.25 * s;
        Paint::outlinedRect(cr, tx - 0.1, 0.22, 0.2, 0.62, stone, lw);
        Paint::outlinedRect(cr, tx - 0.11, 0.2, 0.22, 0.04, stone.darker(0.15), lw * 0.7);
        for (int a : {-1, 1}) {
            // This is the left edge of an opening 0.05 wide. For the tower at 0.25 the pair spans
            // 0.18 to 0.23 and 0.27 to 0.32, leaving a pier of 0.04.
            double ax = tx + a * 0.045 - 0.025;
            cairo_move_to(cr, ax, 0.56);
            cairo_line_to(cr, ax, 0.36);
            cairo_curve_to(cr, ax, 0.32, ax + 0.025, 0.29, ax + 0.025, 0.28);
            cairo_curve_to(cr, ax + 0.025, 0.29, ax + 0.05, 0.32, ax + 0.05, 0.36);
            cairo_line_to(cr, ax + 0.05, 0.56);
            cairo_close_path(cr);
            Paint::outlined(cr, pal::sky.lighter(0.3), lw * 0.6);
        }
        Paint::outlinedRect(cr, tx - 0.12, 0.84, 0.24, 0.16, stone.darker(0.1), lw);
    }
}

}  // namespace assetkit::landmarks
