/*
 * Draws a stone lighthouse on an island, working from the sea forward and from the tower up to its
 * lantern. The masonry lines are gathered into one path and stroked once, before the door and
 * gallery cover parts of them.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// An old hexagonal tower of bare stone tapering upwards on a sandy island shore, a red iron
// lantern on top, its stones in courses and a small arched door.
void paintGibraltarLighthouse(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.82);
    cairo_move_to(cr, -0.5, 0.92);
    cairo_curve_to(cr, -0.3, 0.8, 0.3, 0.8, 0.5, 0.9);
    cairo_line_to(cr, 0.5, 1.0);
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::paper.darker(0.1), lw);
    Colour stone = c.mix(pal::paper, 0.5).darker(0.1);
    const double body[] = {-0.18, 0.86, -0.1, 0.26, 0.1, 0.26, 0.18, 0.86};
    Paint::polygon(cr, body, 4);
    Paint::outlined(cr, stone, lw);
    for (double y = 0.32; y < 0.85; y += 0.06) {
        // Follows the tower's taper, from half-width 0.1 at y = 0.26 to 0.18 at y = 0.86, so each
        // course ends at the wall. At y = 0.56 this gives 0.1 + 0.5 * 0.08 = 0.14.
        double half = 0.1 + (y - 0.26) / 0.6 * 0.08;
        cairo_move_to(cr, -half, y);
        cairo_line_to(cr, half, y);
    }
    cairo_move_to(cr, 0, 0.27);
    cairo_line_to(cr, 0, 0.85);
    stone.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    archOpening(cr, -0.035, 0.74, 0.07, 0.12, pal::brown, lw * 0.5);
    Paint::outlinedRect(cr, -0.13, 0.22, 0.26, 0.05, pal::grey.darker(0.2), lw * 0.7);
    Paint::outlinedRect(cr, -0.07, 0.12, 0.14, 0.1, pal::yellow.lighter(0.4), lw * 0.8);
    for (double x : {-0.035, 0.0, 0.035}) {
        cairo_move_to(cr, x, 0.12);
        cairo_line_to(cr, x, 0.22);
    }
    pal::red.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    dome(cr, 0, 0.12, 0.08, pal::red.darker(0.1), lw);
    // The dome's crown is at 0.12 - 0.08 = 0.04, so the finial reaches down to 0.05 to leave no
    // gap.
    Paint::outlinedRect(cr, -0.008, 0.0, 0.016, 0.05, pal::red.darker(0.3), lw * 0.3);
}

}  // namespace assetkit::landmarks
