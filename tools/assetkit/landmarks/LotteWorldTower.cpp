/*
 * Fills a tapering tower inside a clip, then outlines it once the clip is gone and adds the
 * crown's slit last.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A smooth glass cone rising to a slit crown: the gentle taper is the whole shape.
void paintLotteWorldTower(cairo_t* cr, const Colour& c, double lw) {
    // Kept as a lambda because the silhouette is needed twice, and cairo_fill empties the current
    // path.
    auto cone = [cr]() {
        cairo_move_to(cr, -0.2, 1.0);
        cairo_curve_to(cr, -0.16, 0.5, -0.06, 0.2, -0.03, 0.02);
        cairo_line_to(cr, 0.03, 0.02);
        cairo_curve_to(cr, 0.06, 0.2, 0.16, 0.5, 0.2, 1.0);
        cairo_close_path(cr);
    };
    cone();
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Paint::vgrad(cr, 0, 1, c.mix(pal::sky, 0.6).lighter(0.3), c.mix(pal::blue, 0.3));
    cairo_fill_preserve(cr);
    for (double y = 0.1; y < 1.0; y += 0.05) {
        cairo_rectangle(cr, -0.3, y, 0.6, 0.008);
    }
    pal::white.alpha(0.5).set(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline waits until the restore has dropped the clip, which would otherwise cut off the
    // outer half of the stroke.
    cone();
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0.02);
    cairo_line_to(cr, 0, 0.3);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
