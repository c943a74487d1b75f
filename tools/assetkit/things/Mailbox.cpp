/*
 * Draws a mailbox: grey post, rounded box in the object's colour, and a small red flag at the
 * right.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintMailbox(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x + w * 0.42, y + h * 0.5, w * 0.16, h * 0.5);
    Paint::outlined(cr, pal::grey.darker(0.3), kOutline);
    // Reaches 0.52h, just past the post's top at 0.5h.
    Paint::roundRect(cr, x, y, w, h * 0.52, w * 0.3);
    Paint::outlined(cr, c, kOutline);
    cairo_rectangle(cr, x + w * 0.86, y + h * 0.06, 4, h * 0.22);
    Paint::outlined(cr, pal::red, kOutline);
}

}  // namespace assetkit::things
