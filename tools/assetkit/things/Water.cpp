/*
 * Fills the box with a gradient, lighter at the top, and strokes fourteen small half-transparent
 * waves over it.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintWater(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x, y, w, h);
    Paint::vgrad(cr, y, y + h, c.lighter(0.2), c.darker(0.2));
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        // Fixed multipliers scatter the waves identically on each redraw. Needs w of at least 1
        // and h of at least 21, or a divisor could be zero.
        double wx = x + (i * 73) % static_cast<int>(w),
               wy = y + 12 + (i * 37) % static_cast<int>(h - 20);
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 6, wy - 4, wx + 12, wy - 4, wx + 18, wy);
    }
    pal::white.alpha(0.5).set(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace assetkit::things
