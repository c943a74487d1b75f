#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A small square wooden shrine perched on one thick stone pillar in a lotus pond, under a tiled
// roof with curled corners and dragons on the ridge, its little stair to the bank.
void paintOnePillarPagoda(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.7);
    for (int i = 0; i < 6; ++i) {
        Paint::ellipse(cr, -0.42 + i * 0.17, 0.8 + (i % 2) * 0.08, 0.05, 0.018);
        Paint::outlined(cr, pal::green, lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.06, 0.46, 0.12, 0.44, pal::grey.lighter(0.2), lw);
    Paint::outlinedRect(cr, -0.2, 0.42, 0.4, 0.05, c.darker(0.2), lw * 0.8);
    for (double x : {-0.18, 0.14}) {
        cairo_move_to(cr, x + 0.02, 0.46);
        cairo_line_to(cr, 0.0, 0.56);
    }
    beam(cr, c.darker(0.2), lw * 1.2);
    Paint::outlinedRect(cr, -0.16, 0.28, 0.32, 0.14, c, lw);
    for (int i = 0; i < 4; ++i) {
        Paint::outlinedRect(cr, -0.13 + i * 0.07, 0.3, 0.05, 0.1, pal::gold.darker(0.2), lw * 0.3);
    }
    cairo_move_to(cr, -0.34, 0.24);
    cairo_curve_to(cr, -0.28, 0.3, -0.2, 0.3, -0.2, 0.3);
    cairo_line_to(cr, 0.2, 0.3);
    cairo_curve_to(cr, 0.2, 0.3, 0.28, 0.3, 0.34, 0.24);
    cairo_curve_to(cr, 0.24, 0.22, 0.14, 0.16, 0.1, 0.12);
    cairo_line_to(cr, -0.1, 0.12);
    cairo_curve_to(cr, -0.14, 0.16, -0.24, 0.22, -0.34, 0.24);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::brown.darker(0.1), lw);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0.02 * s, 0.11);
        cairo_curve_to(cr, 0.06 * s, 0.06, 0.1 * s, 0.08, 0.12 * s, 0.1);
    }
    beam(cr, pal::green.darker(0.1), lw);
    Paint::ellipse(cr, 0, 0.08, 0.025, 0.025);
    Paint::outlined(cr, pal::gold, lw * 0.4);
    const double stair[] = {0.5, 0.62, 0.5, 0.7, 0.12, 0.56, 0.12, 0.5};
    Paint::polygon(cr, stair, 4);
    Paint::outlined(cr, pal::paper.darker(0.15), lw * 0.7);
}

}  // namespace assetkit::landmarks
