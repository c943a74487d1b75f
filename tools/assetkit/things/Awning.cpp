/*
 * Paints an awning as side by side strips with rounded lower ends, plus a gold star for the
 * detail.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintAwning(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // Both counts are odd, so the strips at either end wear the main colour. In a 70 by 28 box,
    // five strips end exactly at the lower edge, while three reach almost 5 below it.
    int n = o.style % 2 == 1 ? 3 : 5;
    for (int i = 0; i < n; ++i) {
        double sx = x + w * i / n;
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + w / n, y);
        cairo_line_to(cr, sx + w / n, y + h * 0.75);
        cairo_arc(cr, sx + w / n / 2, y + h * 0.75, w / n / 2, 0, M_PI);
        cairo_close_path(cr);
        Paint::outlined(cr, i % 2 == 0 ? c : pal::white, kOutline);
    }
    if (detail) {
        Paint::star(cr, x + w / 2, y + h * 0.35, h * 0.35, h * 0.15);
        Paint::outlined(cr, pal::gold, kOutline);
    }
}

}  // namespace assetkit::things
