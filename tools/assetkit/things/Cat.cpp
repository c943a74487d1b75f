/*
 * Paints a sitting cat from body and tail to ears, head and eyes, with a red collar as the detail.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCat(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::ellipse(cr, x + w * 0.45, y + h * 0.68, w * 0.35, h * 0.3);
    Paint::outlined(cr, c, kOutline);
    cairo_move_to(cr, x + w * 0.12, y + h * 0.7);
    cairo_curve_to(cr, x - w * 0.05, y + h * 0.5, x + w * 0.05, y + h * 0.3, x + w * 0.1,
                   y + h * 0.25);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 6);
    // The tail is one line stroked twice: 6 wide in the outline colour, then 3 wide in the coat
    // colour, which leaves a rim of 1.5 on each side. The path must survive the first stroke.
    cairo_stroke_preserve(cr);
    c.set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_line_width(cr, kOutline);
    double hx = x + w * 0.75, hy = y + h * 0.38;
    for (int s : {-1, 1}) {
        // The sign mirrors the ear around the head's middle. The tips touch the top of the box,
        // and the head painted afterwards covers the inner corners.
        const double ear[] = {hx + s * w * 0.18, hy - h * 0.05,     hx + s * w * 0.14,
                              hy - h * 0.38,     hx + s * w * 0.02, hy - h * 0.14};
        Paint::polygon(cr, ear, 3);
        Paint::outlined(cr, c, kOutline);
    }
    cairo_arc(cr, hx, hy, w * 0.2, 0, 2 * M_PI);
    Paint::outlined(cr, c, kOutline);
    for (int s : {-1, 1}) {
        // The eyes keep a radius of 2 at any size.
        cairo_arc(cr, hx + s * w * 0.07, hy - h * 0.02, 2, 0, 2 * M_PI);
        pal::outline.set(cr);
        cairo_fill(cr);
    }
    if (detail) {
        Paint::roundRect(cr, hx - w * 0.2, hy + h * 0.12, w * 0.4, h * 0.08, 2);
        Paint::outlined(cr, pal::red, kOutline);
    }
}

}  // namespace assetkit::things
