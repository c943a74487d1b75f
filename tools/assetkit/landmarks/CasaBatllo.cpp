#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A narrow town house with a rippling blue-green mosaic face, bone-like balconies and masks, a
// roof arched like a dragon's scaly back and a small tower with a cross beside it.
void paintCasaBatllo(cairo_t* cr, const Colour& c, double lw) {
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.38 * s - 0.12, 0.3, 0.24, 0.7, pal::cream.darker(0.15), lw);
        windows(cr, 0.38 * s - 0.11, 0.34, 0.22, 0.6, 2, 5, pal::navy.alpha(0.4));
    }
    cairo_move_to(cr, -0.26, 1.0);
    cairo_line_to(cr, -0.26, 0.3);
    for (int i = 0; i < 4; ++i) {
        double x = -0.26 + i * 0.13;
        cairo_curve_to(cr, x + 0.03, 0.22, x + 0.1, 0.22, x + 0.13, 0.3);
    }
    cairo_line_to(cr, 0.26, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 7; ++i) {
            Paint::ellipse(cr, -0.22 + i * 0.073 + (j % 2) * 0.03, 0.36 + j * 0.06, 0.014, 0.01);
            pal::props[(i * 3 + j) % 9].alpha(0.7).set(cr);
            cairo_fill(cr);
        }
    }
    // The scaled roof, its spine humped.
    cairo_move_to(cr, -0.28, 0.32);
    cairo_curve_to(cr, -0.22, 0.12, 0.12, 0.06, 0.26, 0.3);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::orange.mix(pal::pink, 0.3), lw);
    for (int i = 0; i < 6; ++i) {
        Paint::ellipse(cr, -0.18 + i * 0.07, 0.22 - std::sin(i * 0.6) * 0.05, 0.025, 0.02);
        Paint::outlined(cr, pal::teal, lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.27, 0.12, 0.05, 0.2, pal::cream, lw * 0.7);
    Paint::ellipse(cr, -0.245, 0.11, 0.035, 0.025);
    Paint::outlined(cr, pal::gold, lw * 0.6);
    Paint::outlinedRect(cr, -0.255, 0.0, 0.02, 0.09, pal::gold, lw * 0.4);
    Paint::outlinedRect(cr, -0.28, 0.03, 0.07, 0.02, pal::gold, lw * 0.4);
    // Balconies like masks: rows of pale bone shapes.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            double x = -0.18 + i * 0.15, y = 0.44 + j * 0.16;
            cairo_move_to(cr, x - 0.05, y + 0.06);
            cairo_curve_to(cr, x - 0.05, y - 0.02, x + 0.05, y - 0.02, x + 0.05, y + 0.06);
            cairo_line_to(cr, x + 0.03, y + 0.03);
            cairo_line_to(cr, x - 0.03, y + 0.03);
            cairo_close_path(cr);
            Paint::outlined(cr, pal::cream, lw * 0.6);
        }
    }
    archOpening(cr, -0.22, 0.88, 0.44, 0.12, pal::cream.darker(0.2), lw * 0.7);
}

}  // namespace assetkit::landmarks
