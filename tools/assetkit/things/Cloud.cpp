/*
 * Paints a white cloud from four overlapping circles, whatever colour it is given.
 */
#include <cmath>

#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCloud(cairo_t* cr, const SceneObject& o, const Colour&, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    for (int i = 0; i < 4; ++i) {
        double cx = x + w * (0.2 + 0.2 * i), cy = y + h * (i % 2 == 0 ? 0.62 : 0.45);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, h * (i % 2 == 0 ? 0.36 : 0.45), 0, 2 * M_PI);
    }
    pal::white.alpha(0.95).set(cr);
    // One fill for all four circles keeps the slight transparency even; separate fills would show
    // denser patches where they overlap.
    cairo_fill(cr);
}

}  // namespace assetkit::things
