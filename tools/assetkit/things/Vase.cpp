/*
 * Draws a vase as one closed outline, mirrored about its centre line, then decorates it in white:
 * a band for even styles, three dots for odd ones.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintVase(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h, cx = x + w / 2;
    cairo_move_to(cr, cx - w * 0.18, y);
    cairo_line_to(cr, cx + w * 0.18, y);
    cairo_curve_to(cr, cx + w * 0.1, y + h * 0.25, cx + w * 0.55, y + h * 0.5, cx + w * 0.25,
                   y + h);
    cairo_line_to(cr, cx - w * 0.25, y + h);
    // Runs the right side's curve backwards with mirrored control points, so a change to one side
    // must be made to both.
    cairo_curve_to(cr, cx - w * 0.55, y + h * 0.5, cx - w * 0.1, y + h * 0.25, cx - w * 0.18, y);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    if (o.style % 2 == 0) {
        cairo_rectangle(cr, cx - w * 0.4, y + h * 0.5, w * 0.8, h * 0.12);
    } else {
        for (int i = 0; i < 3; ++i) {
            // Without a new sub-path, cairo would join each dot to the last with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + (i - 1) * w * 0.2, y + h * 0.6, w * 0.08, 0, 2 * M_PI);
        }
    }
    pal::white.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::things
