/*
 * Draws a gnome from back to front: blue body, white beard, face, then a pointed hat in the
 * object's colour.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintGnome(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h, cx = x + w / 2;
    Paint::roundRect(cr, x + w * 0.15, y + h * 0.55, w * 0.7, h * 0.45, 6);
    Paint::outlined(cr, pal::blue, kOutline);
    const double beard[] = {x + w * 0.2, y + h * 0.42, x + w * 0.8, y + h * 0.42, cx, y + h * 0.8};
    Paint::polygon(cr, beard, 3);
    Paint::outlined(cr, pal::white, kOutline);
    cairo_arc(cr, cx, y + h * 0.4, w * 0.18, 0, 2 * M_PI);
    Paint::outlined(cr, Colour::hex(0xF6C9A8), kOutline);
    // The tip is at 0.62w instead of the middle, so the hat leans right. Its base at 0.36h lies
    // just above the face's centre.
    const double hat[] = {x + w * 0.15, y + h * 0.36, x + w * 0.85, y + h * 0.36, x + w * 0.62, y};
    Paint::polygon(cr, hat, 3);
    Paint::outlined(cr, c, kOutline);
}

}  // namespace assetkit::things
