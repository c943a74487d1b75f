/*
 * Paints each tube with its window strips before the next, all standing on y = 1, then the
 * antennas.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Dark tubes of different heights bundled together, two antennas on top.
void paintWillisTower(cairo_t* cr, const Colour& c, double lw) {
    Colour dark = c.mix(Colour::hex(0x2B2F3A), 0.75);
    // Centre and top of each tube; centres are 0.12 apart, the tube's width, so neighbours share
    // an edge.
    const double tubes[][2] = {{-0.18, 0.45}, {-0.06, 0.12}, {0.06, 0.12}, {0.18, 0.3}};
    for (const auto& t : tubes) {
        Paint::outlinedRect(cr, t[0] - 0.06, t[1], 0.12, 1.0 - t[1], dark, lw);
        for (double y = t[1] + 0.03; y < 0.98; y += 0.045) {
            cairo_rectangle(cr, t[0] - 0.045, y, 0.09, 0.012);
        }
        pal::sky.alpha(0.6).set(cr);
        cairo_fill(cr);
    }
    // Both start at 0.12, the top of the two middle tubes.
    for (double x : {-0.07, 0.07}) {
        cairo_move_to(cr, x, 0.12);
        cairo_line_to(cr, x, -0.02);
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
