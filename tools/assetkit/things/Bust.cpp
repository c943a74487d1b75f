/*
 * Paints a bust from the plinth up, so each part covers the top edge of the one below it, with a
 * green wreath as the detail.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

// A bust on a plinth, as museums show them.
void paintBust(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h, cx = x + w / 2;
    Paint::outlinedRect(cr, x + w * 0.15, y + h * 0.55, w * 0.7, h * 0.45, pal::cream.darker(0.1),
                        kOutline);
    // The slab is wider than the plinth and laid over its top edge; the shoulders then start at
    // the slab's upper side.
    Paint::outlinedRect(cr, x + w * 0.08, y + h * 0.52, w * 0.84, h * 0.06, pal::cream, kOutline);
    cairo_move_to(cr, x + w * 0.2, y + h * 0.52);
    cairo_curve_to(cr, x + w * 0.2, y + h * 0.35, cx - w * 0.1, y + h * 0.38, cx, y + h * 0.36);
    cairo_curve_to(cr, cx + w * 0.1, y + h * 0.38, x + w * 0.8, y + h * 0.35, x + w * 0.8,
                   y + h * 0.52);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    Paint::ellipse(cr, cx + w * 0.04, y + h * 0.2, w * 0.17, h * 0.16);
    Paint::outlined(cr, c, kOutline);
    // Sits on the right edge of the head, so the face looks to the right.
    Paint::ellipse(cr, cx + w * 0.2, y + h * 0.2, w * 0.05, h * 0.04);
    Paint::outlined(cr, c, kOutline);
    if (detail) {
        // Slightly less than the upper half circle. In a 56 by 96 box, the thick stroke reaches
        // about 6.5 above the box.
        cairo_arc(cr, cx + w * 0.04, y + h * 0.08, w * 0.2, M_PI * 1.05, M_PI * 1.95);
        pal::green.set(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::things
