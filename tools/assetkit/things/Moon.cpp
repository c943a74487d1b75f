/*
 * Draws a moon in a fixed pale yellow from two circles held in one path, and with detail adds a
 * blue triangle at the upper left.
 */
#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

// A crescent with a face that may gain a night cap.
void paintMoon(cairo_t* cr, const SceneObject& o, const Colour&, bool detail) {
    double cx = o.x + o.w / 2, cy = o.y + o.h / 2, r = std::min(o.w, o.h) * 0.45;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.2, r * 0.8, 2 * M_PI, 0);
    // Under the even-odd rule, the area inside both circles stays unfilled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint::outlined(cr, Colour::hex(0xFFF2B0), kOutline);
    // The rule stays in the cairo context, so winding is set again before anything else is
    // painted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (detail) {
        const double cap[] = {cx - r * 0.9,  cy - r * 0.5, cx - r * 0.1,
                              cy - r * 1.05, cx - r * 0.3, cy - r * 0.2};
        Paint::polygon(cr, cap, 3);
        Paint::outlined(cr, pal::blue, kOutline);
    }
}

}  // namespace assetkit::things
