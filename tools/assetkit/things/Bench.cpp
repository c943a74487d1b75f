/*
 * Paints a bench from a back board, a seat board and two legs.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBench(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::roundRect(cr, x, y, w, h * 0.35, 3);
    Paint::outlined(cr, c, kOutline);
    Paint::roundRect(cr, x, y + h * 0.45, w, h * 0.2, 3);
    Paint::outlined(cr, c, kOutline);
    for (double lx : {x + w * 0.1, x + w * 0.82}) {
        // Legs start inside the seat so no gap shows: at a height of 40 the seat covers 18 to 26
        // and the legs 24 to 40.
        cairo_rectangle(cr, lx, y + h * 0.6, w * 0.08, h * 0.4);
        Paint::outlined(cr, pal::grey.darker(0.3), kOutline);
    }
}

}  // namespace assetkit::things
