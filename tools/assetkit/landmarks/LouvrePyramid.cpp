#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The glass pyramid in its diamond grid of steel, before the palace's long wings with their
// tall slate roofs, the small pyramids and the pools at its sides.
void paintLouvrePyramid(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::cream.darker(0.1);
    Paint::outlinedRect(cr, -0.5, 0.5, 1.0, 0.42, stone, lw);
    const double roof[] = {-0.5, 0.5, -0.48, 0.42, 0.48, 0.42, 0.5, 0.5};
    Paint::polygon(cr, roof, 4);
    Paint::outlined(cr, pal::grey.darker(0.2), lw);
    windows(cr, -0.48, 0.54, 0.96, 0.34, 14, 2, pal::navy.alpha(0.35));
    water(cr, 0.92);
    const double p[] = {-0.4, 0.96, 0.0, 0.3, 0.4, 0.96};
    Paint::polygon(cr, p, 3);
    Paint::vgrad(cr, 0.3, 0.96, pal::sky.lighter(0.6), c);
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_save(cr);
    Paint::polygon(cr, p, 3);
    cairo_clip(cr);
    for (int i = -8; i <= 8; ++i) {
        double x = i * 0.06;
        cairo_move_to(cr, x - 0.4, 0.96);
        cairo_line_to(cr, x + 0.4, 0.3);
        cairo_move_to(cr, x + 0.4, 0.96);
        cairo_line_to(cr, x - 0.4, 0.3);
    }
    pal::white.alpha(0.6).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int s : {-1, 1}) {
        tri(cr, 0.42 * s - 0.06, 0.96, 0.42 * s, 0.86, 0.42 * s + 0.06, 0.96, c.lighter(0.3),
            lw * 0.6);
    }
}

}  // namespace assetkit::landmarks
