/*
 * Maps a pixel box to unit space and hands the drawing to the function that landmarks::painter
 * picks for the kind.
 */
#include "assetkit/LandmarkPainter.h"

#include <algorithm>

#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit {

void LandmarkPainter::draw(cairo_t* cr, LandmarkKind kind, double x, double y, double w, double h,
                           const Colour& colour, double outlineWidth) {
    cairo_save(cr);
    // Unit space: x in -0.5..0.5, y from 0 (top) to 1 (ground).
    cairo_translate(cr, x + w / 2, y);
    cairo_scale(cr, w, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A 200 by 100 box with outline 4 passes 4 / 100 = 0.04.
    double s = std::min(w, h);
    landmarks::painter(kind)(cr, colour, outlineWidth / s);
    cairo_restore(cr);
}

}  // namespace assetkit
