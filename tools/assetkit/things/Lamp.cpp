/*
 * Draws a lamp: a thin post, then a pale yellow head.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintLamp(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2;
    // The post starts at 0.25h and the head ends at 0.26h, so they overlap.
    cairo_rectangle(cr, cx - 3, y + h * 0.25, 6, h * 0.75);
    Paint::outlined(cr, c, kOutline);
    Paint::roundRect(cr, cx - w * 0.4, y, w * 0.8, h * 0.26, 4);
    Paint::outlined(cr, pal::yellow.lighter(0.4), kOutline);
}

}  // namespace assetkit::things
