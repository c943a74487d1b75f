/*
 * Shared drawing pieces for the landmark painters. They build a cairo path and paint it at once in
 * the caller's coordinates, where y grows downwards, so an arc from pi to two pi is the upper half
 * of a circle. The exception is beam, which strokes a path that the caller, or cable, has already
 * laid down.
 */
#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Splits the area into equal cells and fills the middle half of each, leaving a quarter of a cell
// as margin on every side.
void windows(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
             const Colour& c) {
    double cw = w / cols, rh = h / rows;
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            cairo_rectangle(cr, x + i * cw + cw * 0.25, y + j * rh + rh * 0.25, cw * 0.5, rh * 0.5);
        }
    }
    c.set(cr);
    cairo_fill(cr);
}

void tri(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
         const Colour& c, double lw) {
    const double p[] = {x0, y0, x1, y1, x2, y2};
    Paint::polygon(cr, p, 3);
    Paint::outlined(cr, c, lw);
}

void dome(cairo_t* cr, double cx, double by, double r, const Colour& c, double lw) {
    cairo_arc(cr, cx, by, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
}

// Each shaft takes the middle half of its share of w: a width of 0.84 with six columns gives a
// step of 0.14 and shafts 0.07 wide.
void columns(cairo_t* cr, double x, double y, double w, double h, int n, const Colour& c,
             double lw) {
    double step = w / n;
    for (int i = 0; i < n; ++i) {
        Paint::outlinedRect(cr, x + i * step + step * 0.25, y, step * 0.5, h, c, lw * 0.6);
    }
}

// The eaves reach 0.06 beyond half on both sides and dip to y + 0.02, while the peak is at y -
// 0.08.
void roofTier(cairo_t* cr, double cx, double y, double half, const Colour& c, double lw) {
    cairo_move_to(cr, cx - half - 0.06, y + 0.02);
    cairo_curve_to(cr, cx - half * 0.6, y - 0.01, cx - half * 0.3, y - 0.06, cx, y - 0.08);
    cairo_curve_to(cr, cx + half * 0.3, y - 0.06, cx + half * 0.6, y - 0.01, cx + half + 0.06,
                   y + 0.02);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
}

void water(cairo_t* cr, double top) {
    Paint::vgrad(cr, top, 1.0, pal::sky, pal::blue);
    cairo_rectangle(cr, -0.5, top, 1.0, 1.0 - top);
    cairo_fill(cr);
}

void beam(cairo_t* cr, const Colour& c, double w) {
    pal::outline.set(cr);
    cairo_set_line_width(cr, w);
    // The path must survive this stroke, since the narrower one below reuses it and leaves an
    // outline a quarter of w wide on each side.
    cairo_stroke_preserve(cr);
    c.set(cr);
    cairo_set_line_width(cr, w * 0.5);
    cairo_stroke(cr);
}

void cable(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double deckY,
           double step, const Colour& c, double lw) {
    // A quadratic curve whose control point sits twice the sag below the chord's middle.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 + 2 * sag;
    // The control point lies midway in x, so x moves evenly with t and the height above any x can
    // be read directly. At t = 0.5 this gives the chord's middle plus sag.
    auto at = [&](double t) { return (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * cy + t * t * y1; };
    // The step must be positive for the loop to end. Stopping half a step early keeps a hanger off
    // the far end, and min and max let the ends come in either order.
    for (double x = std::min(x0, x1) + step; x < std::max(x0, x1) - step * 0.5; x += step) {
        double t = (x - x0) / (x1 - x0);
        cairo_move_to(cr, x, at(t));
        cairo_line_to(cr, x, deckY);
    }
    c.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    // Cairo draws only cubic curves; control points two thirds of the way from each end to the
    // quadratic one give the same curve.
    cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                   y1 + (cy - y1) * 2 / 3, x1, y1);
    beam(cr, c, lw * 1.4);
}

// The arch springs at y + w / 2, so h should be at least half of w.
void archOpening(cairo_t* cr, double x, double y, double w, double h, const Colour& c, double lw) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
}

}  // namespace assetkit::landmarks
