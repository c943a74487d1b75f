/*
 * Fills the silhouette, then traces it again as a clip so that the grid of glass panes stops at
 * the curved edge.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A rounded bullet of a tower, its skin dappled with coloured glass.
void paintTorreGlories(cairo_t* cr, const Colour& c, double lw) {
    auto shape = [cr]() {
        cairo_move_to(cr, -0.22, 1.0);
        cairo_line_to(cr, -0.22, 0.45);
        cairo_curve_to(cr, -0.22, 0.1, -0.1, 0.04, 0, 0.04);
        cairo_curve_to(cr, 0.1, 0.04, 0.22, 0.1, 0.22, 0.45);
        cairo_line_to(cr, 0.22, 1.0);
        cairo_close_path(cr);
    };
    shape();
    Paint::outlined(cr, c.mix(pal::blue, 0.4), lw);
    // Pairs with the restore at the end; without it the clip would stay on for whatever is drawn
    // next.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    const Colour glass[] = {pal::red, pal::blue, pal::sky, pal::teal, pal::orange};
    for (int row = 0; row < 18; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift right by 0.03, so their last pane runs from 0.185 to 0.225 and is
            // trimmed at 0.22.
            cairo_rectangle(cr, -0.22 + col * 0.075 + (row % 2) * 0.03, 0.06 + row * 0.052, 0.04,
                            0.03);
            glass[(row * 3 + col) % 5].alpha(0.8).set(cr);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace assetkit::landmarks
