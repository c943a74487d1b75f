/*
 * Paints a red bowl with a pale opening, lays the lattice over both in the caller's colour, and
 * ends with a ground strip.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// An oval bowl seen from the side, wrapped in a criss-cross lattice of beams.
void paintBirdsNest(cairo_t* cr, const Colour& c, double lw) {
    Paint::ellipse(cr, 0, 0.62, 0.5, 0.34);
    Paint::outlined(cr, pal::red.mix(c, 0.3), lw);
    Paint::ellipse(cr, 0, 0.4, 0.44, 0.08);
    Paint::outlined(cr, pal::grey.lighter(0.3), lw);
    // The beams overrun the bowl, so its ellipse clips them; the restore lifts the clip before the
    // ground strip is drawn.
    cairo_save(cr);
    Paint::ellipse(cr, 0, 0.62, 0.5, 0.34);
    cairo_clip(cr);
    for (int i = -8; i <= 8; ++i) {
        double x = i * 0.09;
        cairo_move_to(cr, x - 0.25, 1.0);
        cairo_line_to(cr, x + 0.15, 0.28);
        cairo_move_to(cr, x + 0.25, 1.0);
        cairo_line_to(cr, x - 0.1, 0.28);
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 2.4);
    // All beams share one path, so the colour pass covers the dark edges wherever two of them
    // cross.
    cairo_stroke_preserve(cr);
    c.set(cr);
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    Paint::outlinedRect(cr, -0.5, 0.94, 1.0, 0.06, c.darker(0.3), lw);
}

}  // namespace assetkit::landmarks
