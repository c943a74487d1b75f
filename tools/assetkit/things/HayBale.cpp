/*
 * Draws a rounded bale in a fixed straw colour, whatever colour is passed, with darker bands
 * across it.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintHayBale(cairo_t* cr, const SceneObject& o, const Colour&, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::roundRect(cr, x, y, w, h, h * 0.2);
    Paint::outlined(cr, Colour::hex(0xE9C46A), kOutline);
    // Running from 1 to 3 puts bands at the quarter heights only.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + 4, y + h * i / 4);
        cairo_line_to(cr, x + w - 4, y + h * i / 4);
    }
    Colour::hex(0xB8913A).set(cr);
    cairo_stroke(cr);
}

}  // namespace assetkit::things
