/*
 * Draws a planter with three flowers. Each gets its stem, then five petals, then a yellow centre
 * that covers the petals' inner edges.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintFlower(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2;
    Paint::roundRect(cr, x + w * 0.15, y + h * 0.6, w * 0.7, h * 0.4, 4);
    Paint::outlined(cr, pal::wood, kOutline);
    for (int i = 0; i < 3; ++i) {
        // The middle flower stands higher, at 0.2h; the stems all meet at the middle of the
        // planter's top.
        double fx = x + w * (0.25 + 0.25 * i), fy = y + h * (i == 1 ? 0.2 : 0.32);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, cx, y + h * 0.6);
        pal::green.darker(0.2).set(cr);
        cairo_stroke(cr);
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5;
            // Without a new sub-path, cairo_arc would join each petal to the previous one by a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, fx + std::cos(a) * w * 0.1, fy + std::sin(a) * w * 0.1, w * 0.08, 0,
                      2 * M_PI);
        }
        Paint::outlined(cr, c, kOutline);
        cairo_arc(cr, fx, fy, w * 0.05, 0, 2 * M_PI);
        pal::yellow.set(cr);
        cairo_fill(cr);
    }
}

}  // namespace assetkit::things
