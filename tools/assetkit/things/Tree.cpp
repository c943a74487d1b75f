/*
 * Draws a tree, trunk first so that the crown covers its top; even styles get a round crown, odd
 * ones a triangle, and detail adds red spots.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintTree(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2;
    cairo_rectangle(cr, cx - w * 0.08, y + h * 0.6, w * 0.16, h * 0.4);
    Paint::outlined(cr, pal::brown, kOutline);
    if (o.style % 2 == 0) {
        cairo_arc(cr, cx, y + h * 0.38, w * 0.46, 0, 2 * M_PI);
        Paint::outlined(cr, c, kOutline);
        // A lighter patch up and left of centre, filled without an outline so it reads as a
        // highlight.
        cairo_arc(cr, cx - w * 0.15, y + h * 0.28, w * 0.16, 0, 2 * M_PI);
        c.lighter(0.25).set(cr);
        cairo_fill(cr);
    } else {
        // Points as x, y pairs: tip, right corner, left corner.
        const double t[] = {cx, y, x + w, y + h * 0.72, x, y + h * 0.72};
        Paint::polygon(cr, t, 3);
        Paint::outlined(cr, c, kOutline);
    }
    if (detail) {
        // Offsets from the centre line in widths, and from the top in heights.
        const double spots[3][2] = {{-0.18, 0.4}, {0.16, 0.3}, {0.05, 0.52}};
        for (auto& s : spots) {
            cairo_arc(cr, cx + s[0] * w, y + s[1] * h, w * 0.09, 0, 2 * M_PI);
            Paint::outlined(cr, pal::red, kOutline);
        }
    }
}

}  // namespace assetkit::things
