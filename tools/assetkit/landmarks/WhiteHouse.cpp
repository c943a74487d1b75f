#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The white mansion from its lawn: the round south portico of tall columns with a balcony,
// flat roof behind a balustrade, the flag on top and the fountain in the grass.
void paintWhiteHouse(cairo_t* cr, const Colour& c, double lw) {
    cairo_rectangle(cr, -0.5, 0.82, 1.0, 0.18);
    Paint::outlined(cr, pal::green, lw);
    Paint::outlinedRect(cr, -0.46, 0.38, 0.92, 0.46, c, lw);
    Paint::outlinedRect(cr, -0.47, 0.34, 0.94, 0.05, c.darker(0.08), lw * 0.7);
    for (int i = 0; i < 23; ++i) {
        Paint::outlinedRect(cr, -0.46 + i * 0.04, 0.3, 0.02, 0.04, c, lw * 0.3);
    }
    for (int s : {-1, 1}) {
        windows(cr, 0.33 * s - 0.13, 0.42, 0.26, 0.38, 3, 2, pal::navy.alpha(0.4));
    }
    // The bow of the portico, its roof an arc.
    Paint::ellipse(cr, 0, 0.4, 0.2, 0.04);
    Paint::outlined(cr, c.darker(0.05), lw);
    Paint::outlinedRect(cr, -0.2, 0.4, 0.4, 0.44, c.darker(0.04), lw);
    columns(cr, -0.19, 0.42, 0.38, 0.42, 6, c, lw);
    Paint::outlinedRect(cr, -0.2, 0.58, 0.4, 0.03, c.darker(0.15), lw * 0.5);
    cairo_move_to(cr, 0.0, 0.36);
    cairo_line_to(cr, 0.0, 0.12);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, 0.0, 0.12, 0.12, 0.07, pal::red.lighter(0.2), lw * 0.4);
    Paint::outlinedRect(cr, 0.0, 0.12, 0.05, 0.035, pal::blue, lw * 0.2);
    Paint::ellipse(cr, 0, 0.93, 0.12, 0.03);
    Paint::outlined(cr, pal::sky.lighter(0.3), lw * 0.6);
    cairo_move_to(cr, 0, 0.93);
    cairo_line_to(cr, 0, 0.82);
    pal::sky.lighter(0.5).set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
