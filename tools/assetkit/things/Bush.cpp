/*
 * Paints a bush as three overlapping circles, the middle one higher and larger.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBush(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    for (int i = 0; i < 3; ++i) {
        // Without a new sub path, cairo would join each circle to the last with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w * (0.25 + 0.25 * i), y + h * (i == 1 ? 0.45 : 0.6),
                  h * (i == 1 ? 0.45 : 0.38), 0, 2 * M_PI);
    }
    Paint::outlined(cr, c, kOutline);
}

}  // namespace assetkit::things
