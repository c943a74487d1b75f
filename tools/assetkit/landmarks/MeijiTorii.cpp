/*
 * Paints a gate from two posts, a straight tie beam and a curved lintel, with a plaque last.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintMeijiTorii(cairo_t* cr, const Colour& c, double lw) {
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.3 * s - 0.05, 0.25, 0.1, 0.75, c, lw);
    }
    Paint::outlinedRect(cr, -0.42, 0.3, 0.84, 0.07, c, lw);
    cairo_move_to(cr, -0.5, 0.2);
    cairo_curve_to(cr, -0.2, 0.24, 0.2, 0.24, 0.5, 0.2);
    cairo_line_to(cr, 0.46, 0.14);
    cairo_curve_to(cr, 0.2, 0.17, -0.2, 0.17, -0.46, 0.14);
    cairo_close_path(cr);
    Paint::outlined(cr, c.darker(0.15), lw);
    // Spans the gap: the lintel's lower edge sags to 0.23 at the middle and the beam starts at
    // 0.3.
    Paint::outlinedRect(cr, -0.06, 0.22, 0.12, 0.1, pal::cream, lw * 0.5);
}

}  // namespace assetkit::landmarks
