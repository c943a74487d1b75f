/*
 * Draws an oval rug from concentric ellipses, the inner one lighter. Even styles get a darker
 * middle, others a row of gold stars.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintRug(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    Paint::outlined(cr, c, kOutline);
    Paint::ellipse(cr, x + w / 2, y + h / 2, w * 0.36, h * 0.32);
    Paint::outlined(cr, c.lighter(0.35), kOutline);
    if (o.style % 2 == 0) {
        Paint::ellipse(cr, x + w / 2, y + h / 2, w * 0.18, h * 0.14);
        Paint::outlined(cr, c.darker(0.2), kOutline);
    } else {
        // Counting from -2 to 2 centres the row: five stars from 0.26w to 0.74w.
        for (int i = -2; i <= 2; ++i) {
            Paint::star(cr, x + w / 2 + i * w * 0.12, y + h / 2, h * 0.14, h * 0.06);
        }
        Paint::outlined(cr, pal::gold, kOutline * 0.6);
    }
}

}  // namespace assetkit::things
