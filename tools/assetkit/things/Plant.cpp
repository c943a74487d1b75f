/*
 * Draws a potted plant: five leaves in an arc, then a pot in the object's colour that narrows
 * toward its base. Detail adds a pink bloom.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintPlant(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h, cx = x + w / 2;
    for (int i = 0; i < 5; ++i) {
        // From 1.1 pi to 1.9 pi, so the leaves spread left to right over the top.
        double a = M_PI * (1.1 + 0.2 * i);
        Paint::ellipse(cr, cx + std::cos(a) * w * 0.25, y + h * 0.4 + std::sin(a) * h * 0.25,
                       w * 0.18, h * 0.12);
        // Each leaf is darker than the last, which keeps overlapping ones distinct.
        Paint::outlined(cr, pal::green.darker(0.05 * i), kOutline);
    }
    cairo_move_to(cr, x + w * 0.2, y + h * 0.6);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.6);
    cairo_line_to(cr, x + w * 0.7, y + h);
    cairo_line_to(cr, x + w * 0.3, y + h);
    cairo_close_path(cr);
    Paint::outlined(cr, c, kOutline);
    if (detail) {
        cairo_arc(cr, cx, y + h * 0.18, w * 0.14, 0, 2 * M_PI);
        Paint::outlined(cr, pal::pink, kOutline);
    }
}

}  // namespace assetkit::things
