/*
 * Draws a diamond kite with crossed spars and a tail curving to the box's lower left corner.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintKite(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // At 0.6w the centre puts the right tip at 0.96w, inside the box.
    double cx = x + w * 0.6, cy = y + h * 0.35;
    const double k[] = {cx, y, cx + w * 0.36, cy, cx, y + h * 0.7, cx - w * 0.36, cy};
    Paint::polygon(cr, k, 4);
    Paint::outlined(cr, c, kOutline);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx, y + h * 0.7);
    cairo_move_to(cr, cx - w * 0.36, cy);
    cairo_line_to(cr, cx + w * 0.36, cy);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The tail reuses the colour and width set for the spars.
    cairo_move_to(cr, cx, y + h * 0.7);
    cairo_curve_to(cr, cx - w * 0.3, y + h * 0.8, cx - w * 0.1, y + h * 0.9, x, y + h);
    cairo_stroke(cr);
}

}  // namespace assetkit::things
