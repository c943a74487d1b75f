/*
 * Paints a chair from the side: a full height rear post, then the back rest and seat over it, and
 * the front leg last.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintChair(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::outlinedRect(cr, x + w * 0.1, y, w * 0.14, h, c.darker(0.15), kOutline);
    Paint::roundRect(cr, x + w * 0.1, y + h * 0.05, w * 0.5, h * 0.35, 5);
    Paint::outlined(cr, c, kOutline);
    Paint::outlinedRect(cr, x + w * 0.1, y + h * 0.5, w * 0.85, h * 0.12, c, kOutline);
    // Starts 0.02 of the height inside the seat, so the two join.
    Paint::outlinedRect(cr, x + w * 0.82, y + h * 0.6, w * 0.12, h * 0.4, c.darker(0.15), kOutline);
}

}  // namespace assetkit::things
