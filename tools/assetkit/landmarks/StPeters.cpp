/*
 * Works from the farthest part to the nearest: drum, dome and lantern, then the front that hides
 * the drum's foot, then the arms and the pavement. Moving a step changes what covers what.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The wide travertine front with its giant columns and statues along the top, the great ribbed
// dome on its drum high behind it, and the colonnade's arms reaching forward.
void paintStPeters(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.14, 0.24, 0.28, 0.18, c, lw);
    columns(cr, -0.14, 0.25, 0.28, 0.16, 6, c.lighter(0.1), lw * 0.7);
    cairo_move_to(cr, -0.16, 0.25);
    cairo_curve_to(cr, -0.16, 0.04, 0.16, 0.04, 0.16, 0.25);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::sky.mix(pal::grey, 0.6).lighter(0.3), lw);
    // The ribs start at twice x, on the dome's base line, and meet at 0.09, close to the curve's
    // peak of 0.25 * 0.25 + 0.75 * 0.04 = 0.0925. The lantern painted next covers the meeting
    // point.
    for (double x : {-0.08, 0.0, 0.08}) {
        cairo_move_to(cr, x * 2, 0.25);
        cairo_curve_to(cr, x * 1.9, 0.15, x, 0.1, 0, 0.09);
    }
    pal::outline.alpha(0.5).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.025, 0.02, 0.05, 0.08, c, lw * 0.6);
    Paint::outlinedRect(cr, -0.005, -0.03, 0.01, 0.05, pal::gold, lw * 0.3);
    Paint::outlinedRect(cr, -0.34, 0.46, 0.68, 0.42, c, lw);
    Paint::outlinedRect(cr, -0.36, 0.42, 0.72, 0.05, c.darker(0.1), lw * 0.7);
    // Thirteen figures fit the front exactly: the last starts at 0.32 and ends at 0.34.
    for (int i = 0; i < 13; ++i) {
        Paint::outlinedRect(cr, -0.34 + i * 0.055, 0.38, 0.02, 0.04, c.darker(0.2), lw * 0.3);
    }
    tri(cr, -0.12, 0.43, 0.0, 0.35, 0.12, 0.43, c.lighter(0.05), lw * 0.8);
    columns(cr, -0.34, 0.48, 0.68, 0.4, 8, c.lighter(0.12), lw);
    for (int s : {-1, 1}) {
        const double arm[] = {0.34 * s, 0.78, 0.5 * s, 0.86, 0.5 * s, 0.96, 0.34 * s, 0.88};
        Paint::polygon(cr, arm, 4);
        Paint::outlined(cr, c.darker(0.08), lw * 0.8);
    }
    // Covers the part of the arms that reaches below 0.88.
    Paint::outlinedRect(cr, -0.5, 0.88, 1.0, 0.12, pal::paper.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.008, 0.9, 0.016, 0.08, c.darker(0.3), lw * 0.3);
}

}  // namespace assetkit::landmarks
