/*
 * Traces the shaft as one closed outline, up the left side and down the right, from a single width
 * function that the lattice reuses so that its crosses end on the edges. Rings, spire and ground
 * strip then go over it.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The tallest needle: a pale blue lattice shaft tapering from a broad tripod, two glass rings
// at two heights and a long slim spire.
void paintSkytree(cairo_t* cr, const Colour& c, double lw) {
    // The half-width grows with the square of the distance below 0.1: it is 0.02 there and 0.16 at
    // the ground, since 0.81 is 0.9 squared.
    auto half = [](double y) { return 0.02 + 0.14 * (y - 0.1) * (y - 0.1) / 0.81; };
    cairo_move_to(cr, -half(1.0), 1.0);
    for (double y = 0.95; y >= 0.1; y -= 0.05) {
        cairo_line_to(cr, -half(y), y);
    }
    // The small excess over 1.0 keeps rounding in the repeated steps from dropping the last point.
    for (double y = 0.1; y <= 1.0001; y += 0.05) {
        cairo_line_to(cr, half(y), y);
    }
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (int i = 0; i < 12; ++i) {
        double y0 = 0.44 + i * 0.047, y1 = y0 + 0.047;
        cairo_move_to(cr, -half(y0), y0);
        cairo_line_to(cr, half(y1), y1);
        cairo_move_to(cr, half(y0), y0);
        cairo_line_to(cr, -half(y1), y1);
    }
    c.darker(0.35).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    Paint::roundRect(cr, -0.07, 0.38, 0.14, 0.06, 0.02);
    Paint::outlined(cr, pal::sky.lighter(0.2), lw);
    Paint::roundRect(cr, -0.05, 0.22, 0.1, 0.04, 0.015);
    Paint::outlined(cr, pal::sky.lighter(0.2), lw * 0.8);
    const double spire[] = {-0.012, 0.1, 0.012, 0.1, 0.003, -0.04, -0.003, -0.04};
    Paint::polygon(cr, spire, 4);
    Paint::outlined(cr, pal::white, lw * 0.5);
    Paint::outlinedRect(cr, -0.4, 0.96, 0.8, 0.04, pal::grey.lighter(0.3), lw * 0.6);
}

}  // namespace assetkit::landmarks
