/*
 * Paints the palace from back to front: court and roof, the two wings as one wide wall, then the
 * centre block over the middle of it, and the stairs last. Each part relies on that order to hide
 * the edges behind it.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The long imperial-yellow baroque front: rows of tall white-framed windows along both wings, a
// raised centre with pilasters and a balustrade, the curving double stair before it and the
// gravel court.
void paintSchonbrunn(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.9, 1.0, 0.1, pal::paper.darker(0.1), lw);
    const double roof[] = {-0.5, 0.46, -0.46, 0.4, 0.46, 0.4, 0.5, 0.46};
    Paint::polygon(cr, roof, 4);
    Paint::outlined(cr, pal::grey.mix(pal::teal, 0.2), lw);
    Paint::outlinedRect(cr, -0.5, 0.46, 1.0, 0.44, c, lw);
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 12; ++i) {
            double x = -0.47 + i * 0.08;
            // Columns 4 to 7, at x from -0.15 to 0.09, would lie wholly behind the centre block,
            // so they are left out and four remain on each side.
            if (x > -0.18 && x < 0.14) {
                continue;
            }
            Paint::outlinedRect(cr, x, 0.5 + r * 0.13, 0.04, 0.08, pal::white, lw * 0.3);
            Paint::outlinedRect(cr, x + 0.008, 0.51 + r * 0.13, 0.024, 0.06, pal::green.darker(0.4),
                                lw * 0.2);
        }
    }
    Paint::outlinedRect(cr, -0.18, 0.34, 0.36, 0.56, c.lighter(0.08), lw);
    for (int i = 0; i < 13; ++i) {
        Paint::outlinedRect(cr, -0.18 + i * 0.028, 0.3, 0.012, 0.04, pal::white, lw * 0.2);
    }
    // The rail follows the balusters because it covers their upper halves, from 0.30 to 0.32.
    Paint::outlinedRect(cr, -0.19, 0.3, 0.38, 0.02, pal::white, lw * 0.4);
    for (int i = 0; i < 5; ++i) {
        double x = -0.15 + i * 0.075;
        Paint::outlinedRect(cr, x, 0.36, 0.015, 0.44, pal::white, lw * 0.3);
        // Five pilasters leave four gaps. Each opening starts 0.01 past the pilaster's right edge,
        // as the pilaster is 0.015 wide.
        if (i < 4) {
            archOpening(cr, x + 0.025, 0.4, 0.035, 0.1, pal::green.darker(0.4), lw * 0.3);
            archOpening(cr, x + 0.025, 0.56, 0.035, 0.1, pal::green.darker(0.4), lw * 0.3);
        }
    }
    for (int s : {-1, 1}) {
        // Multiplying each x by s mirrors one flight into the other.
        cairo_move_to(cr, 0.2 * s, 0.9);
        cairo_curve_to(cr, 0.18 * s, 0.8, 0.08 * s, 0.8, 0.06 * s, 0.76);
        cairo_line_to(cr, 0.1 * s, 0.76);
        cairo_curve_to(cr, 0.14 * s, 0.8, 0.24 * s, 0.82, 0.26 * s, 0.9);
        cairo_close_path(cr);
        Paint::outlined(cr, pal::white.darker(0.05), lw * 0.6);
    }
    archOpening(cr, -0.04, 0.8, 0.08, 0.1, pal::outline.lighter(0.2), lw * 0.4);
}

}  // namespace assetkit::landmarks
