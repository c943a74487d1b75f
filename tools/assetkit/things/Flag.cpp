/*
 * Draws a flag: a pole down the left edge, then a waving cloth in the object's colour. Odd styles
 * add a white panel beside the pole.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintFlag(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_move_to(cr, x + 2, y + h);
    cairo_line_to(cr, x + 2, y);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 3, y + 2);
    cairo_curve_to(cr, x + w * 0.4, y - 2, x + w * 0.6, y + h * 0.18, x + w, y + h * 0.1);
    cairo_line_to(cr, x + w, y + h * 0.5);
    // Runs back from right to left with the same wave as the upper edge, which keeps the cloth
    // about 0.4h tall throughout.
    cairo_curve_to(cr, x + w * 0.6, y + h * 0.58, x + w * 0.4, y + h * 0.38, x + 3, y + h * 0.45);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    if (o.style % 2 == 1) {
        cairo_rectangle(cr, x + 3, y + h * 0.18, w * 0.3, h * 0.22);
        Paint::outlined(cr, pal::white, kOutline * 0.6);
    }
}

}  // namespace assetkit::things
