/*
 * Draws a crate of round goods. The goods go down first, so the box painted afterwards covers
 * whatever reaches below 0.4h.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCrate(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // Centres run from 0.18w to 0.81w; spaced 0.21w apart with radius 0.13w, neighbours overlap.
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, x + w * (0.18 + 0.21 * i), y + h * 0.35, w * 0.13, 0, 2 * M_PI);
        Paint::outlined(cr, c, kOutline);
    }
    Paint::outlinedRect(cr, x, y + h * 0.4, w, h * 0.6, pal::wood, kOutline);
    cairo_move_to(cr, x, y + h * 0.7);
    cairo_line_to(cr, x + w, y + h * 0.7);
    pal::outline.set(cr);
    cairo_stroke(cr);
}

}  // namespace assetkit::things
