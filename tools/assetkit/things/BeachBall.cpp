/*
 * Paints a white ball with coloured wedges, using the shorter side so it stays round in any box.
 */
#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBeachBall(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double cx = o.x + o.w / 2, cy = o.y + o.h / 2, r = std::min(o.w, o.h) / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Paint::outlined(cr, pal::white, kOutline);
    int segments = o.style % 2 == 0 ? 3 : 2;
    for (int i = 0; i < segments; ++i) {
        // Each wedge fills half of its share, leaving equal white ones between: three segments
        // colour 0 to 60, 120 to 180 and 240 to 300 degrees.
        double a0 = i * 2 * M_PI / segments, a1 = a0 + M_PI / segments;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        Paint::outlined(cr, c, kOutline);
    }
}

}  // namespace assetkit::things
