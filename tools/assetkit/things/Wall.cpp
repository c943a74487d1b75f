/*
 * Paints a shaded background, lays a slightly darker pattern over it, and finishes with a strip
 * along the foot that covers the pattern's lower end.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

// The back wall of a room, papered by style: stripes, dots or plain panels.
void paintGreatWall(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x, y, w, h);
    Paint::vgrad(cr, y, y + h, c.lighter(0.1), c.darker(0.05));
    cairo_fill(cr);
    // Set once here, as the source for whichever pattern is filled or stroked below.
    c.darker(0.08).set(cr);
    if (o.style % 3 == 0) {
        for (double sx = x; sx < x + w; sx += 28) {
            cairo_rectangle(cr, sx, y, 12, h);
        }
        cairo_fill(cr);
    } else if (o.style % 3 == 1) {
        for (double sy = y + 14; sy < y + h; sy += 30) {
            for (double sx = x + (static_cast<int>(sy) % 2) * 15 + 10; sx < x + w; sx += 30) {
                // Keeps the dots apart, since an arc otherwise starts with a line from the current
                // point.
                cairo_new_sub_path(cr);
                cairo_arc(cr, sx, sy, 3.5, 0, 2 * M_PI);
            }
        }
        cairo_fill(cr);
    } else {
        // Panels are 100 wide and start every 120, leaving gaps of 20.
        for (double sx = x + 20; sx < x + w; sx += 120) {
            cairo_rectangle(cr, sx, y + h * 0.55, 100, h * 0.38);
        }
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    Paint::outlinedRect(cr, x, y + h - 14, w, 14, c.darker(0.3), kOutline);
}

}  // namespace assetkit::things
