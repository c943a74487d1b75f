/*
 * Draws a sofa from back to front: backrest, seat, armrests and feet, the first three in ever
 * darker shades of the object's colour. Detail adds a yellow cushion.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSofa(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::roundRect(cr, x + w * 0.08, y, w * 0.84, h * 0.6, 10);
    Paint::outlined(cr, c, kOutline);
    Paint::roundRect(cr, x, y + h * 0.45, w, h * 0.4, 10);
    Paint::outlined(cr, c.darker(0.08), kOutline);
    // The right armrest starts at 0.86w and is 0.14w wide, so it ends flush with the box.
    for (double ax : {x, x + w * 0.86}) {
        Paint::roundRect(cr, ax, y + h * 0.3, w * 0.14, h * 0.55, 8);
        Paint::outlined(cr, c.darker(0.15), kOutline);
    }
    for (double lx : {x + w * 0.08, x + w * 0.86}) {
        Paint::outlinedRect(cr, lx, y + h * 0.85, w * 0.06, h * 0.15, pal::brown, kOutline);
    }
    if (detail) {
        Paint::roundRect(cr, x + w * 0.2, y + h * 0.2, w * 0.22, h * 0.3, 6);
        Paint::outlined(cr, pal::yellow, kOutline);
    }
}

}  // namespace assetkit::things
