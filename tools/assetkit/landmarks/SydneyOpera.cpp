/*
 * Sets three overlapping sails on a podium, left to right, so each covers part of the one before.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintSydneyOpera(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.48, 0.82, 0.96, 0.18, pal::cream.darker(0.1), lw);
    // Each row holds a sail's x, its height and its size. The first has its foot at -0.32 - 0.15 =
    // -0.47 and its tip at (-0.14, 0.32).
    const double sails[][3] = {{-0.32, 0.4, 0.3}, {-0.05, 0.25, 0.32}, {0.22, 0.45, 0.26}};
    for (auto& sl : sails) {
        cairo_move_to(cr, sl[0] - sl[2] * 0.5, 0.82);
        cairo_curve_to(cr, sl[0] - sl[2] * 0.4, sl[1], sl[0] + sl[2] * 0.2, sl[1] - 0.05,
                       sl[0] + sl[2] * 0.6, sl[1] - 0.08);
        cairo_curve_to(cr, sl[0] + sl[2] * 0.4, sl[1] + 0.15, sl[0] + sl[2] * 0.5, 0.7,
                       sl[0] + sl[2] * 0.55, 0.82);
        cairo_close_path(cr);
        Paint::outlined(cr, c, lw);
    }
}

}  // namespace assetkit::landmarks
