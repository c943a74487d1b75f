/*
 * Draws a table inside the object's box: two legs, then the top, then a pale pink cloth when style
 * is odd.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintTable(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    for (double lx : {x + w * 0.08, x + w * 0.86}) {
        // Legs start at 0.2h, just above the top's lower edge at 0.22h, so the top drawn next
        // hides the joint.
        Paint::outlinedRect(cr, lx, y + h * 0.2, w * 0.06, h * 0.8, c.darker(0.2), kOutline);
    }
    Paint::roundRect(cr, x, y, w, h * 0.22, 4);
    Paint::outlined(cr, c, kOutline);
    if (o.style % 2 == 1) {
        Paint::roundRect(cr, x + w * 0.1, y - 2, w * 0.8, h * 0.36, 4);
        Paint::outlined(cr, pal::white.mix(pal::pink, 0.2), kOutline);
    }
}

}  // namespace assetkit::things
