/*
 * Works from back to front with y running down to 1 at the ground: legs, lattice, foot arch, then
 * decks and mast over them. Bands and lattice share one width curve, so the braces end on the
 * legs' edges. That curve has to change for both or neither.
 */
#include <iterator>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A lattice tower in bands of red and white with straight legs, a two-storey main deck low down
// and a small top deck under the mast.
void paintTokyoTower(cairo_t* cr, const Colour& c, double lw) {
    // Half the tower's width at y, growing with the square of the distance below 0.08: about 0.032
    // at the top and 0.39 at the ground.
    auto half = [](double y) {
        return 0.03 + 0.33 * (y - 0.08) / 0.92 * (y - 0.08) / 0.92 + 0.03 * y;
    };
    const double bands[] = {0.08, 0.28, 0.38, 0.56, 0.74, 0.86, 1.0};
    for (int i = 0; i + 1 < static_cast<int>(std::size(bands)); ++i) {
        double y0 = bands[i], y1 = bands[i + 1];
        const double p[] = {-half(y0), y0, half(y0), y0, half(y1), y1, -half(y1), y1};
        Paint::polygon(cr, p, 4);
        Paint::outlined(cr, i % 2 == 0 ? c : pal::white, lw * 0.8);
    }
    // Ten steps of 0.092 span 0.08 to 1.0, and the crosses gather in one path for a single stroke.
    for (int i = 0; i < 10; ++i) {
        double y0 = 0.08 + i * 0.092, y1 = y0 + 0.092;
        cairo_move_to(cr, -half(y0), y0);
        cairo_line_to(cr, half(y1), y1);
        cairo_move_to(cr, half(y0), y0);
        cairo_line_to(cr, -half(y1), y1);
    }
    pal::outline.alpha(0.6).set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.15, 1.0);
    cairo_curve_to(cr, -0.12, 0.86, 0.12, 0.86, 0.15, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::sky.lighter(0.5), lw * 0.6);
    Paint::outlinedRect(cr, -0.16, 0.6, 0.32, 0.1, pal::cream, lw);
    windows(cr, -0.15, 0.6, 0.3, 0.1, 6, 2, pal::navy.alpha(0.5));
    Paint::outlinedRect(cr, -0.07, 0.3, 0.14, 0.05, pal::cream, lw * 0.8);
    Paint::outlinedRect(cr, -0.012, -0.02, 0.024, 0.12, pal::white, lw * 0.5);
}

}  // namespace assetkit::landmarks
