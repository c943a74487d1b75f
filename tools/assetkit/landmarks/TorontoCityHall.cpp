/*
 * Draws each tower with its floor lines, mirrored through s, then lays the chamber and the base
 * strip over their feet.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Two curved towers of unequal height facing each other around a low round council chamber.
void paintTorontoCityHall(cairo_t* cr, const Colour& c, double lw) {
    for (int s : {-1, 1}) {
        // y runs downwards, so the left tower, with top 0.1, is the taller; its curve and floor
        // lines are measured from top.
        double top = s < 0 ? 0.1 : 0.25;
        cairo_move_to(cr, s * 0.06, 1.0);
        cairo_line_to(cr, s * 0.06, top + 0.02);
        cairo_curve_to(cr, s * 0.2, top - 0.02, s * 0.38, top + 0.1, s * 0.44, top + 0.3);
        cairo_line_to(cr, s * 0.44, 1.0);
        cairo_close_path(cr);
        Paint::outlined(cr, c, lw);
        // The lines gather in one path, stroked before the next tower is begun.
        for (double y = top + 0.12; y < 0.98; y += 0.06) {
            cairo_move_to(cr, s * 0.1, y);
            cairo_line_to(cr, s * 0.4, y + 0.02);
        }
        c.darker(0.4).set(cr);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
    }
    Paint::ellipse(cr, 0, 0.88, 0.18, 0.1);
    Paint::outlined(cr, pal::white.mix(c, 0.2), lw);
    Paint::outlinedRect(cr, -0.5, 0.95, 1.0, 0.05, c.darker(0.3), lw);
}

}  // namespace assetkit::landmarks
