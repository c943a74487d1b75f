/*
 * Draws a two-level fountain from the back forward, so each shape covers part of the one before.
 * The basin is an ellipse, a straight band and a water ellipse that share the half-width 0.45,
 * which makes them read as one round tub. The water jets come last, over the stone.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintFountain(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::ellipse(cr, 0, 0.88, 0.45, 0.1);
    Paint::outlined(cr, d, lw);
    cairo_rectangle(cr, -0.45, 0.78, 0.9, 0.1);
    Paint::outlined(cr, c, lw);
    Paint::ellipse(cr, 0, 0.78, 0.45, 0.08);
    Paint::outlined(cr, pal::sky.lighter(0.2), lw);
    Paint::outlinedRect(cr, -0.05, 0.45, 0.1, 0.33, c, lw);
    Paint::ellipse(cr, 0, 0.45, 0.22, 0.05);
    Paint::outlined(cr, c, lw);
    // s mirrors the falling jet; both arcs end at y = 0.76, inside the basin's water ellipse.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0, 0.3);
        cairo_curve_to(cr, 0.2 * s, 0.1, 0.35 * s, 0.4, 0.38 * s, 0.76);
        pal::sky.lighter(0.4).set(cr);
        cairo_set_line_width(cr, lw * 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, 0.45);
    cairo_line_to(cr, 0, 0.12);
    pal::sky.lighter(0.4).set(cr);
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
