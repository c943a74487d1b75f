/*
 * Paints a strip of ground as an outlined gradient box, then adds a surface chosen by style: 1, 2
 * and 3 each have a pattern, and other values stay plain.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintGround(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x, y, w, h);
    Paint::vgrad(cr, y, y + h, c.lighter(0.1), c.darker(0.12));
    // Keeps the rectangle as the current path, so the stroke below can outline it.
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_stroke(cr);
    if (o.style == 1) {
        // Paving: a kerb and tile joints.
        cairo_rectangle(cr, x, y, w, 6);
        c.darker(0.2).set(cr);
        cairo_fill(cr);
        // These joints start under the 6 high kerb and lean 14 to the left on the way down.
        for (double tx = x + 20; tx < x + w; tx += 46) {
            cairo_move_to(cr, tx, y + 6);
            cairo_line_to(cr, tx - 14, y + h);
        }
        for (double ty = y + 30; ty < y + h; ty += 28) {
            cairo_move_to(cr, x, ty);
            cairo_line_to(cr, x + w, ty);
        }
        c.darker(0.12).set(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (o.style == 2) {
        // Grass tufts.
        for (int i = 0; i < 40; ++i) {
            // Fixed multiples wrapped by fmod scatter the tufts without random numbers, so a given
            // box gets the same tufts on every draw. With w = 200, i = 3 lands at 291.9 - 200 =
            // 91.9.
            double gx = x + std::fmod(i * 97.3, w), gy = y + 10 + std::fmod(i * 53.7, h - 14);
            cairo_move_to(cr, gx - 4, gy + 4);
            cairo_line_to(cr, gx, gy - 3);
            cairo_line_to(cr, gx + 4, gy + 4);
        }
        c.darker(0.2).set(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else if (o.style == 3) {
        // Pier planks.
        for (double tx = x; tx < x + w; tx += 24) {
            cairo_move_to(cr, tx, y);
            cairo_line_to(cr, tx, y + h);
        }
        c.darker(0.25).set(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit::things
