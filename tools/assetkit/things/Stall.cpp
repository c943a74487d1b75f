/*
 * Paints the stall from back to front: posts, roof, counter, a row of round goods, and with detail
 * a gold disc on the counter. Style affects the stripe count and the goods' colours.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

// A market stall: striped roof, counter and goods.
void paintStall(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    for (double px : {x + 4, x + w - 8}) {
        Paint::outlinedRect(cr, px, y + h * 0.2, 4, h * 0.8, pal::wood, kOutline);
    }
    int n = o.style % 2 == 0 ? 6 : 4;
    // Each stripe ends on the same expression the next one starts with, so no gap opens. At w =
    // 120, six stripes are 20 wide each.
    for (int i = 0; i < n; ++i) {
        const double roof[] = {
            x + w * i / n, y,           x + w * (i + 1) / n, y, x + w * (i + 1) / n, y + h * 0.28,
            x + w * i / n, y + h * 0.28};
        Paint::polygon(cr, roof, 4);
        Paint::outlined(cr, i % 2 == 0 ? c : pal::cream, kOutline);
    }
    Paint::outlinedRect(cr, x, y + h * 0.6, w, h * 0.4, pal::wood.lighter(0.2), kOutline);
    const Colour goods[] = {pal::red, pal::orange, pal::green, pal::yellow};
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, x + w * (0.14 + 0.18 * i), y + h * 0.56, w * 0.07, 0, 2 * M_PI);
        // Style rotates the colours: style 1 gives orange, green, yellow, red, orange.
        Paint::outlined(cr, goods[(i + o.style) % 4], kOutline);
    }
    if (detail) {
        cairo_arc(cr, x + w / 2, y + h * 0.8, h * 0.12, 0, 2 * M_PI);
        Paint::outlined(cr, pal::gold, kOutline);
    }
}

}  // namespace assetkit::things
