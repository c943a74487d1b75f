/*
 * Paints a balloon with its string and a highlight; the shape is the same with or without the
 * detail.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBalloon(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2;
    // The string starts at 0.7 of the height, just where the ellipse ends (0.36 + 0.34), and goes
    // first so the balloon covers the join.
    cairo_move_to(cr, cx, y + h * 0.7);
    cairo_curve_to(cr, cx - 6, y + h * 0.8, cx + 6, y + h * 0.9, cx, y + h);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Paint::ellipse(cr, cx, y + h * 0.36, w * 0.48, h * 0.34);
    Paint::outlined(cr, c, kOutline);
    Paint::ellipse(cr, cx - w * 0.15, y + h * 0.24, w * 0.1, h * 0.08);
    pal::white.alpha(0.6).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::things
