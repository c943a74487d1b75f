/*
 * Draws a sandcastle in a fixed sand colour: wall, two towers, and a darker gate; detail adds a
 * red flag.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSandcastle(cairo_t* cr, const SceneObject& o, const Colour&, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Colour sand = Colour::hex(0xE8C27A);
    Paint::outlinedRect(cr, x, y + h * 0.5, w, h * 0.5, sand, kOutline);
    for (double tx : {x, x + w * 0.7}) {
        // The towers reach down to 0.55h, past the wall's top at 0.5h, so no gap shows.
        Paint::outlinedRect(cr, tx, y + h * 0.25, w * 0.3, h * 0.3, sand, kOutline);
    }
    Paint::roundRect(cr, x + w * 0.4, y + h * 0.7, w * 0.2, h * 0.3, w * 0.1);
    Paint::outlined(cr, sand.darker(0.35), kOutline);
    if (detail) {
        // At 0.15w the pole stands on the middle of the left tower; it ends 0.1h above the box.
        cairo_move_to(cr, x + w * 0.15, y + h * 0.25);
        cairo_line_to(cr, x + w * 0.15, y - h * 0.1);
        pal::outline.set(cr);
        cairo_stroke(cr);
        const double f[] = {x + w * 0.15, y - h * 0.1, x + w * 0.45, y, x + w * 0.15, y + h * 0.1};
        Paint::polygon(cr, f, 3);
        Paint::outlined(cr, pal::red, kOutline);
    }
}

}  // namespace assetkit::things
