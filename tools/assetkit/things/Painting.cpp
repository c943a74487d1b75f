/*
 * Draws a frame in the object's colour, then paints one of three scenes inside it, placed by the
 * inner rectangle's own coordinates.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

// A framed picture; its style picks the scene inside: hills, sunset or flower.
void paintPainting(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::outlinedRect(cr, x, y, w, h, c, kOutline);
    // The inset is 0.12 on each side, so a width of 100 leaves a canvas 76 wide that starts at 12.
    double ix = x + w * 0.12, iy = y + h * 0.12, iw = w * 0.76, ih = h * 0.76;
    switch (o.style % 3) {
        case 0:
            Paint::outlinedRect(cr, ix, iy, iw, ih, pal::sky.lighter(0.4), kOutline * 0.6);
            // The hills' edge curves from the lower left corner to mid-height on the right, then
            // closes along the canvas edges.
            cairo_move_to(cr, ix, iy + ih);
            cairo_curve_to(cr, ix + iw * 0.3, iy + ih * 0.2, ix + iw * 0.6, iy + ih * 0.9, ix + iw,
                           iy + ih * 0.5);
            cairo_line_to(cr, ix + iw, iy + ih);
            cairo_close_path(cr);
            Paint::outlined(cr, pal::green, kOutline * 0.6);
            break;
        case 1:
            Paint::outlinedRect(cr, ix, iy, iw, ih, pal::orange.lighter(0.3), kOutline * 0.6);
            // Only the upper half of the sun is drawn; its flat side lies at 0.7 of the canvas
            // height, exactly where the water painted next begins.
            cairo_arc(cr, ix + iw / 2, iy + ih * 0.7, iw * 0.25, M_PI, 2 * M_PI);
            Paint::outlined(cr, pal::red, kOutline * 0.6);
            Paint::outlinedRect(cr, ix, iy + ih * 0.7, iw, ih * 0.3, pal::blue, kOutline * 0.6);
            break;
        default:
            Paint::outlinedRect(cr, ix, iy, iw, ih, pal::cream, kOutline * 0.6);
            // The petals gather in one path and are painted together after the loop.
            for (int p = 0; p < 5; ++p) {
                double a = p * 2 * M_PI / 5;
                cairo_new_sub_path(cr);
                cairo_arc(cr, ix + iw / 2 + std::cos(a) * iw * 0.16,
                          iy + ih / 2 + std::sin(a) * ih * 0.16, iw * 0.12, 0, 2 * M_PI);
            }
            Paint::outlined(cr, pal::pink, kOutline * 0.6);
            break;
    }
}

}  // namespace assetkit::things
