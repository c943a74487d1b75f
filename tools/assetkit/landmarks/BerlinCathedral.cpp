/*
 * Paints from back to front: walls, main dome with its ribs and lantern, corner towers, then
 * columns, door and plinth. The caller's colour goes to the domes and their fittings, while the
 * masonry uses a stone tone mixed from the palette.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A broad baroque front under one great green copper dome with a lantern, four corner towers
// carrying small domes of their own.
void paintBerlinCathedral(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::cream.mix(pal::grey, 0.35);
    Paint::outlinedRect(cr, -0.48, 0.56, 0.96, 0.44, stone, lw);
    Paint::outlinedRect(cr, -0.22, 0.38, 0.44, 0.2, stone, lw);
    dome(cr, 0, 0.39, 0.22, c, lw);
    // Ribs start at -0.15, -0.075, 0, 0.075 and 0.15 and meet at 0.17, which is the dome's 0.39
    // less its 0.22. The bound of 0.16 leaves room for rounding in the repeated addition.
    for (double x = -0.15; x < 0.16; x += 0.075) {
        cairo_move_to(cr, x, 0.38);
        cairo_curve_to(cr, x * 0.9, 0.3, x * 0.5, 0.2, 0, 0.17);
    }
    c.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.03, 0.08, 0.06, 0.1, c.lighter(0.1), lw * 0.7);
    Paint::outlinedRect(cr, -0.008, 0.0, 0.016, 0.08, pal::gold, lw * 0.4);
    for (int s : {-1, 1}) {
        double tx = 0.4 * s;
        Paint::outlinedRect(cr, tx - 0.08, 0.34, 0.16, 0.66, stone, lw);
        dome(cr, tx, 0.35, 0.08, c, lw * 0.8);
        Paint::outlinedRect(cr, tx - 0.01, 0.22, 0.02, 0.06, c, lw * 0.4);
        archOpening(cr, tx - 0.03, 0.44, 0.06, 0.12, pal::navy.alpha(0.5), lw * 0.4);
    }
    columns(cr, -0.3, 0.6, 0.6, 0.3, 6, stone.lighter(0.2), lw);
    archOpening(cr, -0.05, 0.78, 0.1, 0.22, pal::brown, lw * 0.5);
    // Comes last to cover the feet of the walls, towers and door, which run down to 1.0.
    Paint::outlinedRect(cr, -0.5, 0.92, 1.0, 0.08, stone.darker(0.15), lw);
}

}  // namespace assetkit::landmarks
