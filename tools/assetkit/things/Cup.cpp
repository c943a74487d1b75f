/*
 * Draws a cup: the handle, then a body narrowing from 0.7w at the rim to 0.5w at the base, and
 * with detail two wisps of steam.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCup(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // From -90 to 90 degrees is the right half of the circle.
    cairo_arc(cr, x + w * 0.78, y + h * 0.5, w * 0.16, -M_PI / 2, M_PI / 2);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, kOutline);
    cairo_move_to(cr, x + w * 0.05, y + h * 0.25);
    cairo_line_to(cr, x + w * 0.75, y + h * 0.25);
    cairo_line_to(cr, x + w * 0.65, y + h);
    cairo_line_to(cr, x + w * 0.15, y + h);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    if (detail) {
        // Both wisps share one path and one stroke. They rise to 0.3h above the box.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, x + w * (0.28 + 0.22 * i), y + h * 0.2);
            cairo_curve_to(cr, x + w * (0.18 + 0.22 * i), y, x + w * (0.42 + 0.22 * i), y - h * 0.1,
                           x + w * (0.3 + 0.22 * i), y - h * 0.3);
        }
        pal::white.set(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::things
