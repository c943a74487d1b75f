/*
 * Paints a lighthouse from the ground up, with y growing downward: grass, cottage, tower, gallery
 * and rail, lantern, then its dome. Later shapes cover the edges of earlier ones, so the order of
 * the calls matters.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A smooth white sandstone tower on the headland's grass, a ring of tall slit windows, the
// railed gallery and the big glass lantern, and the keepers' cottages at its foot.
void paintMacquarieLighthouse(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.5, 0.9);
    // The crest reaches 0.855 at the middle, higher than the tower's foot at 0.88, so the grass
    // has to be painted before the tower.
    cairo_curve_to(cr, -0.2, 0.84, 0.2, 0.84, 0.5, 0.9);
    cairo_line_to(cr, 0.5, 1.0);
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green, lw);
    Paint::outlinedRect(cr, -0.44, 0.7, 0.26, 0.18, c.darker(0.05), lw);
    tri(cr, -0.46, 0.71, -0.31, 0.6, -0.16, 0.71, pal::grey.darker(0.1), lw);
    windows(cr, -0.42, 0.72, 0.22, 0.14, 3, 1, pal::navy.alpha(0.45));
    const double body[] = {-0.13, 0.88, -0.09, 0.3, 0.09, 0.3, 0.13, 0.88};
    Paint::polygon(cr, body, 4);
    Paint::outlined(cr, c, lw);
    for (double y : {0.4, 0.56, 0.72}) {
        Paint::outlinedRect(cr, -0.015, y, 0.03, 0.08, pal::navy.alpha(0.6), lw * 0.3);
    }
    Paint::outlinedRect(cr, -0.15, 0.27, 0.3, 0.04, c.darker(0.1), lw * 0.7);
    // Seven posts, from -0.13 to 0.11; the next step would be about 0.15, past the limit. They
    // share one path with the handrail, so a single stroke draws both.
    for (double x = -0.13; x < 0.14; x += 0.04) {
        cairo_move_to(cr, x, 0.27);
        cairo_line_to(cr, x, 0.23);
    }
    cairo_move_to(cr, -0.14, 0.23);
    cairo_line_to(cr, 0.14, 0.23);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    // Painted after the rail so that it hides the handrail between -0.08 and 0.08, leaving it
    // visible only at the sides.
    Paint::outlinedRect(cr, -0.08, 0.12, 0.16, 0.12, pal::yellow.lighter(0.5), lw * 0.8);
    for (double x : {-0.03, 0.03}) {
        cairo_move_to(cr, x, 0.12);
        cairo_line_to(cr, x, 0.24);
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    dome(cr, 0, 0.12, 0.08, pal::grey.darker(0.2), lw);
    Paint::outlinedRect(cr, -0.008, 0.0, 0.016, 0.05, pal::grey.darker(0.3), lw * 0.3);
}

}  // namespace assetkit::landmarks
