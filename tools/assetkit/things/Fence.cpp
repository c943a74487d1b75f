/*
 * Draws a picket fence: two rails, pointed posts over them, and with detail a paper sign bearing a
 * red heart.
 */
#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintFence(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::outlinedRect(cr, x, y + h * 0.3, w, h * 0.12, c, kOutline);
    Paint::outlinedRect(cr, x, y + h * 0.65, w, h * 0.12, c, kOutline);
    // A width of 110 gives posts = 5, so six are drawn, 20 apart. Posts are 10 wide, so w - 10
    // sets the last one flush right; max avoids dividing by zero below width 22.
    int posts = static_cast<int>(w / 22);
    for (int i = 0; i <= posts; ++i) {
        double px = x + i * (w - 10) / std::max(1, posts);
        const double post[] = {px,           y + h * 0.12, px + 5, y,  px + 10,
                               y + h * 0.12, px + 10,      y + h,  px, y + h};
        Paint::polygon(cr, post, 5);
        Paint::outlined(cr, c.lighter(0.15), kOutline);
    }
    if (detail) {
        Paint::roundRect(cr, x + w * 0.35, y + h * 0.2, w * 0.3, h * 0.5, 4);
        Paint::outlined(cr, pal::paper, kOutline);
        Paint::heart(cr, x + w / 2, y + h * 0.45, h * 0.35);
        Paint::outlined(cr, pal::red, kOutline * 0.6);
    }
}

}  // namespace assetkit::things
