/*
 * Paints a barn as one five-cornered wall with a gable, a crossed door and, for the detail, a
 * round window above it.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBarn(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // Five x, y pairs, clockwise from the left eave.
    const double body[] = {x,     y + h * 0.35, x + w / 2, y,    x + w, y + h * 0.35,
                           x + w, y + h,        x,         y + h};
    Paint::polygon(cr, body, 5);
    Paint::outlined(cr, c, kOutline);
    Paint::outlinedRect(cr, x + w * 0.3, y + h * 0.5, w * 0.4, h * 0.5, pal::cream, kOutline);
    cairo_move_to(cr, x + w * 0.3, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.7, y + h);
    cairo_move_to(cr, x + w * 0.7, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.3, y + h);
    pal::outline.set(cr);
    cairo_stroke(cr);
    if (detail) {
        // Fits between ridge and door: in a 130 by 110 barn it spans about 17 to 43 down, and the
        // door starts at 55.
        cairo_arc(cr, x + w / 2, y + h * 0.27, w * 0.1, 0, 2 * M_PI);
        Paint::outlined(cr, pal::cream, kOutline);
    }
}

}  // namespace assetkit::things
