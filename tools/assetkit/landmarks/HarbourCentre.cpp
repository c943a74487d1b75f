/*
 * Draws an office tower on a windowed podium with a round lookout on top. The lookout is stacked
 * from the neck up, each part overlapping the last so that no gaps show.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// An office slab with glass lifts up its face, crowned by a round lookout like a flying saucer.
void paintHarbourCentre(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.4, 0.82, 0.8, 0.18, c.darker(0.15), lw);
    windows(cr, -0.38, 0.84, 0.76, 0.14, 10, 2, pal::sky.darker(0.1));
    Paint::outlinedRect(cr, -0.15, 0.3, 0.3, 0.54, c, lw);
    // The bound is 0.13 rather than 0.12 so that rounding in the repeated additions cannot drop
    // the last line.
    for (double x = -0.12; x < 0.13; x += 0.04) {
        cairo_move_to(cr, x, 0.32);
        cairo_line_to(cr, x, 0.82);
    }
    c.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.025, 0.24, 0.05, 0.1, c, lw * 0.8);
    // The lift shaft stands just outside the slab, whose right edge is at 0.15, and the yellow car
    // is drawn over it.
    Paint::outlinedRect(cr, 0.16, 0.3, 0.04, 0.54, pal::sky.lighter(0.3), lw * 0.6);
    Paint::outlinedRect(cr, 0.17, 0.5, 0.025, 0.04, pal::yellow, lw * 0.4);
    Paint::ellipse(cr, 0, 0.22, 0.2, 0.045);
    Paint::outlined(cr, c.lighter(0.2), lw);
    Paint::outlinedRect(cr, -0.16, 0.17, 0.32, 0.04, pal::navy.alpha(0.6), lw * 0.6);
    Paint::ellipse(cr, 0, 0.16, 0.16, 0.03);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.01, 0.02, 0.02, 0.12, pal::grey, lw * 0.4);
}

}  // namespace assetkit::landmarks
