/*
 * Draws an open umbrella, pole first so that the canopy hides its upper end, with white panels on
 * odd styles.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintUmbrella(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2;
    cairo_move_to(cr, cx, y + h * 0.3);
    cairo_line_to(cr, cx, y + h);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Cairo's y axis points down, so the angles from pi to 2 pi trace the upper half.
    cairo_arc(cr, cx, y + h * 0.42, w / 2, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    if (o.style % 2 == 1) {
        // Odd steps pick alternate 30 degree wedges out of six; i = 1 spans 210 to 240 degrees.
        for (int i = 1; i < 6; i += 2) {
            double a0 = M_PI + i * M_PI / 6, a1 = a0 + M_PI / 6;
            cairo_move_to(cr, cx, y + h * 0.42);
            cairo_arc(cr, cx, y + h * 0.42, w / 2, a0, a1);
            cairo_close_path(cr);
            Paint::outlined(cr, pal::white, kOutline);
        }
    }
}

}  // namespace assetkit::things
