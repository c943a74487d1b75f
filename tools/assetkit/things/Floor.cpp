/*
 * Fills the box with a vertical gradient, then strokes a floor pattern over it in a darker shade:
 * leaning boards for even styles, crossed diagonals otherwise.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintFloor(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x, y, w, h);
    Paint::vgrad(cr, y, y + h, c.darker(0.1), c.lighter(0.08));
    cairo_fill(cr);
    c.darker(0.25).set(cr);
    cairo_set_line_width(cr, 1.5);
    if (o.style % 2 == 0) {
        for (double ty = y + 18; ty < y + h; ty += 22) {
            cairo_move_to(cr, x, ty);
            cairo_line_to(cr, x + w, ty);
        }
        for (double tx = x + 40; tx < x + w; tx += 90) {
            cairo_move_to(cr, tx, y);
            cairo_line_to(cr, tx - 30, y + h);
        }
    } else {
        // Each diagonal moves h sideways over the height h, so it slopes at 45 degrees; starting
        // at x - h lets the first ones reach the left corners.
        for (double tx = x - h; tx < x + w; tx += 40) {
            cairo_move_to(cr, tx, y + h);
            cairo_line_to(cr, tx + h, y);
            cairo_move_to(cr, tx, y);
            cairo_line_to(cr, tx + h, y + h);
        }
    }
    cairo_stroke(cr);
}

}  // namespace assetkit::things
