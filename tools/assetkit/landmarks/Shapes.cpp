#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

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

void columns(cairo_t* cr, double x, double y, double w, double h, int n, const Colour& c,
             double lw) {
    double step = w / n;
    for (int i = 0; i < n; ++i) {
        Paint::outlinedRect(cr, x + i * step + step * 0.25, y, step * 0.5, h, c, lw * 0.6);
    }
}

void roofTier(cairo_t* cr, double cx, double y, double half, const Colour& c, double lw) {
    cairo_move_to(cr, cx - half - 0.06, y + 0.02);
    cairo_curve_to(cr, cx - half * 0.6, y - 0.01, cx - half * 0.3, y - 0.06, cx, y - 0.08);
    cairo_curve_to(cr, cx + half * 0.3, y - 0.06, cx + half * 0.6, y - 0.01, cx + half + 0.06,
                   y + 0.02);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
}

}  // namespace assetkit::landmarks
