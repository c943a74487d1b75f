/*
 * Fills the object's box with a vertical gradient made from o.a and o.b; the passed colour is
 * unused.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSky(cairo_t* cr, const SceneObject& o, const Colour&, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::vgrad(cr, y, y + h, o.a, o.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

}  // namespace assetkit::things
