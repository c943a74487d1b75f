/*
 * Paints a house wall with a shaded face, a ledge along its top and a roof chosen by style. The
 * windows, awning and flag are objects of their own. Pointed and curved roofs rise by a share of
 * the wall's height, the dome by a share of its width, and all of them stand above the object's
 * box.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBuilding(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x, y, w, h);
    Paint::vgrad(cr, y, y + h, c.lighter(0.12), c.darker(0.08));
    // Keeps the path, so the same rectangle can be outlined after the fill.
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 3, y - 6, w + 6, 8);
    Paint::outlined(cr, c.darker(0.25), kOutline);
    // The roof follows the city's architecture (style: flat, gable, dome, curved, mansard).
    switch (o.style % 5) {
        case 1: {
            const double roof[] = {x - 4, y - 5, x + w / 2, y - h * 0.22, x + w + 4, y - 5};
            Paint::polygon(cr, roof, 3);
            Paint::outlined(cr, pal::red.darker(0.15), kOutline);
            break;
        }
        case 2:
            // With y pointing down, the arc from pi to 2 pi is the upper half. A wall 100 wide
            // gets a dome 30 high.
            cairo_arc(cr, x + w / 2, y - 5, w * 0.3, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            Paint::outlined(cr, c.mix(pal::gold, 0.5), kOutline);
            break;
        case 3:
            cairo_move_to(cr, x - 10, y - 2);
            // Two mirrored curves meet at the ridge; the low first control point makes the eaves
            // sweep out, 10 past each wall.
            cairo_curve_to(cr, x + w * 0.2, y - 8, x + w * 0.3, y - h * 0.16, x + w / 2,
                           y - h * 0.2);
            cairo_curve_to(cr, x + w * 0.7, y - h * 0.16, x + w * 0.8, y - 8, x + w + 10, y - 2);
            cairo_close_path(cr);
            Paint::outlined(cr, pal::teal.darker(0.3), kOutline);
            break;
        case 4: {
            const double roof[] = {x - 2,        y - 5,        x + w * 0.15, y - h * 0.15,
                                   x + w * 0.85, y - h * 0.15, x + w + 2,    y - 5};
            Paint::polygon(cr, roof, 4);
            Paint::outlined(cr, Colour::hex(0x5B6A80), kOutline);
            break;
        }
        default:
            break;
    }
}

}  // namespace assetkit::things
