/*
 * Draws a fountain from the bottom up: basin, water, column, upper bowl, then a jet on each side.
 * Detail adds a yellow ellipse at the right of the water.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBethesdaFountain(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h, cx = x + w / 2;
    Paint::roundRect(cr, x, y + h * 0.7, w, h * 0.3, 6);
    Paint::outlined(cr, c, kOutline);
    // Centred on the basin's top edge at full width, so it reads as the open water surface.
    Paint::ellipse(cr, cx, y + h * 0.7, w / 2, h * 0.07);
    Paint::outlined(cr, pal::sky.lighter(0.3), kOutline);
    Paint::outlinedRect(cr, cx - w * 0.06, y + h * 0.35, w * 0.12, h * 0.35, c, kOutline);
    Paint::ellipse(cr, cx, y + h * 0.35, w * 0.25, h * 0.05);
    Paint::outlined(cr, c, kOutline);
    // Both jets leave one point at 0.2h and land 0.42w to either side, just above the water.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx, y + h * 0.2);
        cairo_curve_to(cr, cx + s * w * 0.2, y, cx + s * w * 0.4, y + h * 0.3, cx + s * w * 0.42,
                       y + h * 0.66);
        pal::sky.lighter(0.4).set(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    if (detail) {
        Paint::ellipse(cr, cx + w * 0.25, y + h * 0.66, w * 0.12, h * 0.06);
        Paint::outlined(cr, pal::yellow, kOutline);
    }
}

}  // namespace assetkit::things
