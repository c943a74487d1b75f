/*
 * Paints a street from back to front: grey towers, five houses from left to right, then the green
 * slope. The houses are built from one set of offsets, shifted by the loop index.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A row of pastel Victorian houses stepping down a green slope, each with a steep gable and a
// bay window, the city's towers rising behind them.
void paintPaintedLadies(cairo_t* cr, const Colour& c, double lw) {
    // Left edge, top and width; the height is fixed at 0.5, so the lowest bottom is 0.74, hidden
    // behind the houses.
    const double towers[][3] = {
        {-0.36, 0.2, 0.08}, {-0.2, 0.08, 0.06}, {0.05, 0.16, 0.1}, {0.3, 0.24, 0.07}};
    for (const auto& t : towers) {
        Paint::outlinedRect(cr, t[0], t[1], t[2], 0.5, pal::grey.lighter(0.35), lw * 0.5);
    }
    // A spike for the second tower, repeating its left edge, top and width by hand.
    tri(cr, -0.2, 0.08, -0.17, -0.02, -0.14, 0.08, pal::grey.lighter(0.35), lw * 0.5);
    const Colour cols[] = {c, pal::sky.lighter(0.5), pal::yellow.lighter(0.5),
                           pal::green.lighter(0.55), c.lighter(0.3)};
    for (int i = 0; i < 5; ++i) {
        // Top and base both drop 0.03 a house, so the wall height stays 0.4; five widths of 0.2
        // fill -0.5 to 0.5. The count must not exceed the entries in cols.
        double x = -0.5 + i * 0.2, base = 0.86 + i * 0.03, top = 0.46 + i * 0.03;
        Paint::outlinedRect(cr, x, top, 0.2, base - top, cols[i], lw);
        tri(cr, x - 0.01, top + 0.01, x + 0.1, top - 0.16, x + 0.21, top + 0.01,
            cols[i].darker(0.15), lw);
        Paint::outlinedRect(cr, x + 0.02, top + 0.05, 0.1, 0.14, cols[i].lighter(0.3), lw * 0.6);
        windows(cr, x + 0.02, top + 0.05, 0.1, 0.14, 2, 1, pal::navy.alpha(0.45));
        Paint::outlinedRect(cr, x + 0.13, top + 0.22, 0.05, base - top - 0.22, pal::brown,
                            lw * 0.5);
        windows(cr, x + 0.02, top + 0.22, 0.1, 0.1, 2, 1, pal::navy.alpha(0.45));
    }
    cairo_move_to(cr, -0.5, 0.88);
    cairo_line_to(cr, 0.5, 1.0);
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green, lw);
}

}  // namespace assetkit::landmarks
