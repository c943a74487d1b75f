/*
 * Paints the shaft first, so the ball covers its top, then adds the ball's dark band, the striped
 * mast and the base.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A slender concrete shaft carrying a great silver ball and a red-and-white mast.
void paintBerlinTvTower(cairo_t* cr, const Colour& c, double lw) {
    const double shaft[] = {-0.07, 1.0, -0.035, 0.4, 0.035, 0.4, 0.07, 1.0};
    Paint::polygon(cr, shaft, 4);
    Paint::outlined(cr, c, lw);
    Paint::ellipse(cr, 0, 0.34, 0.17, 0.13);
    // The ball spans 0.34 ± 0.13, which gives the gradient its 0.21 and 0.47. Restoring keeps the
    // outline's source and width from reaching later drawing.
    cairo_save(cr);
    Paint::vgrad(cr, 0.21, 0.47, pal::white, pal::grey);
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_restore(cr);
    Paint::outlinedRect(cr, -0.17, 0.33, 0.34, 0.03, pal::grey.darker(0.3), lw * 0.6);
    // Blocks 0, 2 and 4 are red; the last ends at 0.22, just inside the ball's top.
    for (int i = 0; i < 5; ++i) {
        Paint::outlinedRect(cr, -0.02, 0.02 + i * 0.04, 0.04, 0.04, i % 2 ? pal::white : pal::red,
                            lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.3, 0.9, 0.6, 0.1, c.darker(0.2), lw);
}

}  // namespace assetkit::landmarks
