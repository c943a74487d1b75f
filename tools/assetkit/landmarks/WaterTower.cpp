/*
 * Paints the river first, then the tower and its roof, and last the footbridge, so the bridge
 * crosses in front of the stonework. The octagon is only suggested: two upright lines split a flat
 * body into three faces. Deck, roof and posts of the bridge share one slope, rising 0.06 from left
 * to right.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A broad octagonal stone tower standing in the river under a tall red pointed roof, seen close
// with the roofed footbridge running low past its foot.
void paintWaterTower(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.8);
    const double body[] = {-0.3, 0.96, -0.3, 0.4, 0.3, 0.4, 0.3, 0.96};
    Paint::polygon(cr, body, 4);
    Paint::outlined(cr, c, lw);
    for (double x : {-0.15, 0.15}) {
        cairo_move_to(cr, x, 0.42);
        cairo_line_to(cr, x, 0.94);
    }
    // Courses from 0.5 to 0.86 join the upright lines in one path, so one thin stroke draws them
    // all.
    for (double y = 0.5; y < 0.94; y += 0.09) {
        cairo_move_to(cr, -0.3, y);
        cairo_line_to(cr, 0.3, y);
    }
    c.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    for (double x : {-0.22, 0.0, 0.2}) {
        Paint::outlinedRect(cr, x - 0.02, 0.5, 0.04, 0.07, pal::outline, lw * 0.3);
    }
    // The points at 0.3 break the slope, shallow at the eaves and steep above.
    const double roof[] = {-0.36, 0.42, -0.22, 0.3, 0.0, 0.0, 0.22, 0.3, 0.36, 0.42};
    Paint::polygon(cr, roof, 5);
    Paint::outlined(cr, pal::red.darker(0.15), lw);
    cairo_move_to(cr, 0.0, 0.0);
    cairo_line_to(cr, 0.0, 0.42);
    pal::red.darker(0.4).set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.08, 0.26, 0.05, 0.07, c.lighter(0.2), lw * 0.5);
    const double deck[] = {-0.5, 0.7, 0.5, 0.64, 0.5, 0.68, -0.5, 0.74};
    Paint::polygon(cr, deck, 4);
    Paint::outlined(cr, pal::wood, lw * 0.8);
    const double roofb[] = {-0.5, 0.62, 0.5, 0.56, 0.5, 0.6, -0.5, 0.66};
    Paint::polygon(cr, roofb, 4);
    Paint::outlined(cr, pal::red.darker(0.3), lw * 0.8);
    for (double x = -0.46; x < 0.5; x += 0.16) {
        // Each post starts at the middle of the sloping deck: 0.72 at the left edge, about 0.69 at
        // x = 0.02.
        Paint::outlinedRect(cr, x - 0.01, 0.72 - (x + 0.5) * 0.06, 0.02, 0.28, pal::brown,
                            lw * 0.4);
    }
}

}  // namespace assetkit::landmarks
