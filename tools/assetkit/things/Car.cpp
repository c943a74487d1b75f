/*
 * Paints a car facing right, with the body first, then cabin, window, wheels and headlight over
 * it.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCar(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::roundRect(cr, x, y + h * 0.35, w, h * 0.45, h * 0.18);
    Paint::outlined(cr, c, kOutline);
    // The cabin's foot lies 0.02 of the height inside the body, so the two meet without a gap.
    cairo_move_to(cr, x + w * 0.22, y + h * 0.37);
    cairo_line_to(cr, x + w * 0.32, y + h * 0.05);
    cairo_line_to(cr, x + w * 0.7, y + h * 0.05);
    cairo_line_to(cr, x + w * 0.82, y + h * 0.37);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    const double win[] = {x + w * 0.3,  y + h * 0.35, x + w * 0.36, y + h * 0.13,
                          x + w * 0.66, y + h * 0.13, x + w * 0.74, y + h * 0.35};
    Paint::polygon(cr, win, 4);
    Paint::outlined(cr, pal::sky.lighter(0.5), kOutline);
    for (double wx : {x + w * 0.24, x + w * 0.76}) {
        // The wheels reach 0.97 of the height: in a 50 high box they end at 48.5, just above the
        // foot line.
        cairo_arc(cr, wx, y + h * 0.8, h * 0.17, 0, 2 * M_PI);
        Paint::outlined(cr, Colour::hex(0x333344), kOutline);
    }
    cairo_arc(cr, x + w * 0.95, y + h * 0.52, 3, 0, 2 * M_PI);
    pal::yellow.set(cr);
    cairo_fill(cr);
    if (detail) {
        // The detail is a yellow sign on the roof. It overlaps the cabin's top slightly and stands
        // 0.08 of the height above the box.
        Paint::roundRect(cr, x + w * 0.35, y - h * 0.08, w * 0.3, h * 0.14, 3);
        Paint::outlined(cr, pal::yellow, kOutline);
    }
}

}  // namespace assetkit::things
