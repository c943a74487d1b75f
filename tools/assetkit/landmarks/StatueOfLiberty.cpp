#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The copper-green lady in her draped robe, a spiked crown on her head, the torch's golden flame
// held high in her right hand and the tablet in her left arm, on the tall granite pedestal over
// the star-shaped fort.
void paintStatueOfLiberty(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::cream.mix(pal::grey, 0.35);
    const double fort[] = {-0.42, 1.0, -0.36, 0.9, 0.36, 0.9, 0.42, 1.0};
    Paint::polygon(cr, fort, 4);
    Paint::outlined(cr, stone.darker(0.1), lw);
    const double pedestal[] = {-0.2, 0.9, -0.15, 0.62, 0.15, 0.62, 0.2, 0.9};
    Paint::polygon(cr, pedestal, 4);
    Paint::outlined(cr, stone, lw);
    Paint::outlinedRect(cr, -0.17, 0.6, 0.34, 0.03, stone.darker(0.1), lw * 0.6);
    for (double x : {-0.08, 0.0, 0.08}) {
        archOpening(cr, x - 0.015, 0.68, 0.03, 0.06, stone.darker(0.35), lw * 0.3);
    }
    // The robe falls in folds from the shoulders to the feet.
    cairo_move_to(cr, -0.1, 0.6);
    cairo_curve_to(cr, -0.12, 0.44, -0.08, 0.3, -0.05, 0.25);
    cairo_line_to(cr, 0.05, 0.25);
    cairo_curve_to(cr, 0.08, 0.3, 0.12, 0.44, 0.1, 0.6);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (double x : {-0.05, 0.0, 0.05}) {
        cairo_move_to(cr, x * 0.6, 0.3);
        cairo_line_to(cr, x * 1.5, 0.58);
    }
    c.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.35);
    cairo_stroke(cr);
    // The raised right arm and the torch.
    cairo_move_to(cr, 0.04, 0.28);
    cairo_line_to(cr, 0.1, 0.09);
    beam(cr, c, lw * 2.2);
    const double torch[] = {0.08, 0.09, 0.13, 0.09, 0.115, 0.05, 0.095, 0.05};
    Paint::polygon(cr, torch, 4);
    Paint::outlined(cr, c.darker(0.1), lw * 0.5);
    cairo_move_to(cr, 0.105, 0.05);
    cairo_curve_to(cr, 0.08, 0.03, 0.1, 0.0, 0.105, -0.03);
    cairo_curve_to(cr, 0.12, 0.0, 0.13, 0.03, 0.105, 0.05);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::gold, lw * 0.5);
    // The tablet held against the left side.
    const double tablet[] = {-0.13, 0.32, -0.06, 0.3, -0.05, 0.42, -0.12, 0.44};
    Paint::polygon(cr, tablet, 4);
    Paint::outlined(cr, c.lighter(0.1), lw * 0.6);
    // Head and crown.
    Paint::ellipse(cr, 0, 0.21, 0.035, 0.04);
    Paint::outlined(cr, c, lw * 0.8);
    for (int i = 0; i < 7; ++i) {
        double a = M_PI * (1.1 + 0.8 * i / 6.0);
        double x = 0.03 * std::cos(a), y = 0.19 + 0.03 * std::sin(a);
        tri(cr, x - 0.008, y, x + 0.07 * std::cos(a), y + 0.07 * std::sin(a), x + 0.008, y, c,
            lw * 0.35);
    }
}

}  // namespace assetkit::landmarks
