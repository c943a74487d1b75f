/*
 * Draws a crab in the object's box: claws and legs first, then an elliptical body over them, then
 * two eyes. Claws and body take the object's colour.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCrab(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // The factor s mirrors each side about the box centre: -1 puts the claw at 0.12w, +1 at 0.88w.
    for (int s : {-1, 1}) {
        double px = x + w / 2 + s * w * 0.38;
        cairo_arc(cr, px, y + h * 0.3, w * 0.13, 0, 2 * M_PI);
        Paint::outlined(cr, c, kOutline);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, x + w / 2 + s * w * 0.2, y + h * (0.65 + 0.08 * k));
            cairo_line_to(cr, x + w / 2 + s * w * 0.45, y + h * (0.8 + 0.08 * k));
        }
        pal::outline.set(cr);
        cairo_stroke(cr);
    }
    Paint::ellipse(cr, x + w * 0.45, y + h * 0.62, w * 0.3, h * 0.25);
    Paint::outlined(cr, c, kOutline);
    for (int s : {-1, 1}) {
        cairo_arc(cr, x + w * 0.45 + s * w * 0.1, y + h * 0.45, 2.5, 0, 2 * M_PI);
        pal::outline.set(cr);
        cairo_fill(cr);
    }
}

}  // namespace assetkit::things
