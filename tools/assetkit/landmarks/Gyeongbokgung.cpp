/*
 * Draws a two-storey palace hall from the terrace up, with one lambda shaping both roofs from an
 * eave height, a half-width and a rise.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A wide palace hall on a terrace under a double roof whose eaves sweep up at the corners.
void paintGyeongbokgung(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.86, 1.0, 0.14, pal::cream.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.38, 0.56, 0.76, 0.3, pal::red.mix(c, 0.2), lw);
    for (int i = 0; i < 7; ++i) {
        Paint::outlinedRect(cr, -0.34 + i * 0.1, 0.62, 0.06, 0.24, pal::red.darker(0.3), lw * 0.5);
    }
    auto roof = [&](double y, double half, double rise) {
        // The corner tips lie 0.3 of the rise above y, while the curve dips towards y further in,
        // which gives the upswept eaves. For the lower roof the tips are at 0.56 - 0.042 = 0.518
        // and the ridge at 0.42.
        cairo_move_to(cr, -half - 0.04, y - rise * 0.3);
        cairo_curve_to(cr, -half * 0.7, y + 0.02, -half * 0.5, y - rise, -half * 0.3, y - rise);
        cairo_line_to(cr, half * 0.3, y - rise);
        cairo_curve_to(cr, half * 0.5, y - rise, half * 0.7, y + 0.02, half + 0.04, y - rise * 0.3);
        cairo_line_to(cr, half * 0.8, y + 0.02);
        cairo_line_to(cr, -half * 0.8, y + 0.02);
        cairo_close_path(cr);
        Paint::outlined(cr, c.mix(pal::gold, 0.5), lw);
    };
    roof(0.56, 0.5, 0.14);
    // Must come between the roofs: it covers the lower ridge, and the upper roof then covers its
    // top.
    Paint::outlinedRect(cr, -0.26, 0.34, 0.52, 0.1, pal::red.mix(c, 0.2), lw);
    roof(0.36, 0.36, 0.16);
}

}  // namespace assetkit::landmarks
