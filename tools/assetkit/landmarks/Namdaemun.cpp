/*
 * Builds a gate upward from its stone base, with y growing downward. One roof shape is drawn twice
 * at different sizes, and storeys and roofs alternate so that each roof covers the top of the wall
 * below it.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A massive granite base pierced by one arched tunnel, carrying a wooden two-storey gate
// pavilion under double hipped roofs with upswept eaves.
void paintNamdaemun(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::grey.lighter(0.3);
    const double base[] = {-0.46, 1.0, -0.42, 0.62, 0.42, 0.62, 0.46, 1.0};
    Paint::polygon(cr, base, 4);
    Paint::outlined(cr, stone, lw);
    for (double y = 0.7; y < 1.0; y += 0.07) {
        cairo_move_to(cr, -0.45, y);
        cairo_line_to(cr, 0.45, y);
    }
    stone.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    // Comes after the course lines so that the opening covers them; its 0.26 height reaches the
    // ground at 1.0.
    archOpening(cr, -0.1, 0.74, 0.2, 0.26, pal::outline.lighter(0.15), lw * 0.7);
    // The eaves dip towards y and turn up to tips at half + 0.06, while the flat ridge spans 0.4
    // of half on each side. With 0.46, 0.4 and 0.1 the tips are at 0.46 and height 0.41, and the
    // ridge is at 0.36.
    auto roof = [&](double y, double half, double rise) {
        cairo_move_to(cr, -half - 0.06, y - rise * 0.5);
        cairo_curve_to(cr, -half * 0.8, y, -half * 0.6, y - rise, -half * 0.4, y - rise);
        cairo_line_to(cr, half * 0.4, y - rise);
        cairo_curve_to(cr, half * 0.6, y - rise, half * 0.8, y, half + 0.06, y - rise * 0.5);
        cairo_line_to(cr, half * 0.9, y + 0.02);
        cairo_line_to(cr, -half * 0.9, y + 0.02);
        cairo_close_path(cr);
        Paint::outlined(cr, pal::grey.darker(0.25), lw);
    };
    Paint::outlinedRect(cr, -0.32, 0.46, 0.64, 0.16, c, lw);
    for (int i = 0; i < 6; ++i) {
        Paint::outlinedRect(cr, -0.3 + i * 0.11, 0.48, 0.03, 0.14, pal::red.darker(0.3), lw * 0.3);
    }
    roof(0.46, 0.4, 0.1);
    // Painted over the lower roof, whose ridge at 0.36 would otherwise show across this wall.
    Paint::outlinedRect(cr, -0.26, 0.28, 0.52, 0.1, c, lw);
    Paint::outlinedRect(cr, -0.06, 0.3, 0.12, 0.06, pal::navy.lighter(0.1), lw * 0.4);
    roof(0.28, 0.34, 0.14);
    Paint::outlinedRect(cr, -0.34, 0.42, 0.68, 0.03, pal::teal.darker(0.1), lw * 0.4);
}

}  // namespace assetkit::landmarks
