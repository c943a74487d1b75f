/*
 * Stacks five tapering blocks from the ground up, then adds the mast and a strip of lights up the
 * middle.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A needle-thin tower of setbacks narrowing to a spire far above the city.
void paintBurjKhalifa(cairo_t* cr, const Colour& c, double lw) {
    // Rows hold half-width and bottom, ordered from the ground up because each block ends where
    // the next begins. The first narrows from 0.16 to 0.128 at 0.72, where the second starts at
    // 0.12, which makes the setback.
    const double steps[][2] = {{0.16, 1.0}, {0.12, 0.72}, {0.09, 0.5}, {0.06, 0.32}, {0.035, 0.18}};
    for (int i = 0; i < 5; ++i) {
        double half = steps[i][0], bottom = steps[i][1];
        double top = i < 4 ? steps[i + 1][1] : 0.1;
        cairo_move_to(cr, -half, bottom);
        cairo_line_to(cr, -half * 0.8, top);
        cairo_line_to(cr, half * 0.8, top);
        cairo_line_to(cr, half, bottom);
        cairo_close_path(cr);
        Paint::outlined(cr, i % 2 == 0 ? c : c.lighter(0.2), lw);
    }
    cairo_move_to(cr, 0, 0.1);
    cairo_line_to(cr, 0, -0.02);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 1.5);
    cairo_stroke(cr);
    // Twelve lights from 0.2 to 0.945 share one fill.
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, -0.01, 0.2 + i * 0.065, 0.02, 0.03);
    }
    pal::sky.lighter(0.4).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
