/*
 * Draws a window with glass, crossed bars and a sill, where style and detail together choose the
 * glass colour and detail also adds three flowers.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintWindow(cairo_t* cr, const SceneObject& o, const Colour&, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // Style 1 is a window after dark; its detail is then the light going out.
    bool night = o.style == 1;
    // By day detail turns sky-coloured glass yellow; at night it turns yellow glass navy.
    Colour glass = night ? (detail ? pal::navy.lighter(0.2) : pal::yellow.lighter(0.3))
                         : (detail ? pal::yellow.lighter(0.3) : pal::sky.lighter(0.45));
    Paint::roundRect(cr, x, y, w, h * 0.82, 3);
    Paint::outlined(cr, glass, kOutline);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h * 0.82);
    // The bar sits at 0.41h, half of the pane's 0.82h.
    cairo_move_to(cr, x, y + h * 0.41);
    cairo_line_to(cr, x + w, y + h * 0.41);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 2, y + h * 0.82, w + 4, h * 0.18);
    Paint::outlined(cr, o.a, kOutline);
    if (detail) {
        for (int i = 0; i < 3; ++i) {
            // Centres fall at 0.2w, 0.5w and 0.8w, just above the sill.
            cairo_arc(cr, x + w * (0.2 + 0.3 * i), y + h * 0.8, 3.2, 0, 2 * M_PI);
            Paint::outlined(cr, i == 1 ? pal::pink : pal::red, kOutline);
        }
    }
}

}  // namespace assetkit::things
