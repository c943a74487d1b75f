/*
 * Draws a hydrant: a rounded body, a domed cap, and a darker bar across the full width.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintHydrant(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::roundRect(cr, x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.8, 4);
    Paint::outlined(cr, c, kOutline);
    // Pi to 2 pi is the upper half circle, since y grows downward.
    cairo_arc(cr, x + w / 2, y + h * 0.22, w * 0.3, M_PI, 2 * M_PI);
    Paint::outlined(cr, c, kOutline);
    cairo_rectangle(cr, x, y + h * 0.45, w, h * 0.16);
    Paint::outlined(cr, c.darker(0.15), kOutline);
}

}  // namespace assetkit::things
