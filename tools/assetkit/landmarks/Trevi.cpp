/*
 * Builds the front from the wall outwards: facade, columns and windows, niche, statue, rocks, and
 * last the pool. Later shapes cover edges of earlier ones, so the order matters. The colour c goes
 * to the pool alone, while the masonry uses shades of one stone colour made from cream.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A palace front with a great central niche over the sea god and his horses, tumbling rocks
// and a wide turquoise pool.
void paintTrevi(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::cream.darker(0.08);
    Paint::outlinedRect(cr, -0.5, 0.16, 1.0, 0.56, stone, lw);
    Paint::outlinedRect(cr, -0.5, 0.1, 1.0, 0.07, stone.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.16, 0.04, 0.32, 0.07, stone.darker(0.05), lw * 0.8);
    for (int s : {-1, 1}) {
        columns(cr, 0.12 * s - 0.05, 0.2, 0.1, 0.48, 2, stone.darker(0.05), lw);
        windows(cr, 0.34 * s - 0.12, 0.22, 0.24, 0.4, 2, 3, pal::navy.alpha(0.45));
    }
    // Drawn after the columns, which it overlaps by 0.03 on each side: the right ones start at
    // 0.07 and the niche ends at 0.1.
    archOpening(cr, -0.1, 0.22, 0.2, 0.4, stone.darker(0.25), lw);
    Paint::ellipse(cr, 0, 0.4, 0.03, 0.035);
    Paint::outlined(cr, pal::white, lw * 0.6);
    const double god[] = {-0.04, 0.44, 0.04, 0.44, 0.06, 0.62, -0.06, 0.62};
    Paint::polygon(cr, god, 4);
    Paint::outlined(cr, pal::white, lw * 0.6);
    // The rocks close along a straight line at 0.86, which the pool, painted from 0.84, later
    // covers.
    cairo_move_to(cr, -0.5, 0.86);
    cairo_curve_to(cr, -0.4, 0.66, -0.25, 0.74, -0.15, 0.64);
    cairo_curve_to(cr, -0.05, 0.72, 0.05, 0.6, 0.15, 0.66);
    cairo_curve_to(cr, 0.25, 0.74, 0.4, 0.66, 0.5, 0.86);
    cairo_close_path(cr);
    Paint::outlined(cr, stone.darker(0.2), lw);
    for (int s : {-1, 1}) {
        Paint::ellipse(cr, 0.2 * s, 0.66, 0.05, 0.03);
        Paint::outlined(cr, pal::white, lw * 0.6);
        cairo_move_to(cr, 0.1 * s, 0.68);
        cairo_curve_to(cr, 0.14 * s, 0.76, 0.16 * s, 0.8, 0.2 * s, 0.86);
    }
    pal::sky.lighter(0.5).set(cr);
    cairo_set_line_width(cr, lw * 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -0.5, 0.84, 1.0, 0.16);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.5, 0.96, 1.0, 0.04, stone.darker(0.1), lw * 0.7);
}

}  // namespace assetkit::landmarks
