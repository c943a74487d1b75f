#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// An old steel wheel on lattice legs, its rim hung with boxy red cabins.
void paintRiesenrad(cairo_t* cr, const Colour& c, double lw) {
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0, 0.5);
        cairo_line_to(cr, 0.2 * s, 1.0);
        pal::outline.set(cr);
        cairo_set_line_width(cr, lw * 1.6);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0.5, 0.42, 0, 2 * M_PI);
    beam(cr, c, lw * 1.4);
    for (int i = 0; i < 10; ++i) {
        double a = i * M_PI / 5;
        cairo_move_to(cr, 0, 0.5);
        cairo_line_to(cr, 0.42 * std::cos(a), 0.5 + 0.42 * std::sin(a));
    }
    c.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i) {
        double a = i * M_PI / 5;
        // Cabins like little railway carriages hang from the rim.
        Paint::roundRect(cr, 0.42 * std::cos(a) - 0.055, 0.5 + 0.42 * std::sin(a), 0.11, 0.07,
                         0.01);
        Paint::outlined(cr, c, lw * 0.5);
        Paint::outlinedRect(cr, 0.42 * std::cos(a) - 0.04, 0.5 + 0.42 * std::sin(a) + 0.015, 0.08,
                            0.025, pal::cream, lw * 0.2);
    }
}

}  // namespace assetkit::landmarks
