/*
 * Draws a snowman: body, head, a scarf in the object's colour and an orange nose. Detail adds a
 * dark hat made of crown and brim.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSnowman(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h, cx = x + w / 2;
    cairo_arc(cr, cx, y + h * 0.72, w * 0.42, 0, 2 * M_PI);
    Paint::outlined(cr, pal::white, kOutline);
    // Radii scale with w but centres with h, so the two balls touch only while 0.7w is at least
    // 0.36h.
    cairo_arc(cr, cx, y + h * 0.36, w * 0.28, 0, 2 * M_PI);
    Paint::outlined(cr, pal::white, kOutline);
    Paint::roundRect(cr, cx - w * 0.3, y + h * 0.5, w * 0.6, h * 0.07, 3);
    Paint::outlined(cr, c, kOutline);
    const double nose[] = {cx, y + h * 0.35, cx + w * 0.25, y + h * 0.38, cx, y + h * 0.4};
    Paint::polygon(cr, nose, 3);
    Paint::outlined(cr, pal::orange, kOutline * 0.6);
    if (detail) {
        Paint::outlinedRect(cr, cx - w * 0.2, y, w * 0.4, h * 0.16, Colour::hex(0x333344),
                            kOutline);
        // The brim starts at 0.14h, above the crown's end at 0.16h, so the two overlap.
        Paint::outlinedRect(cr, cx - w * 0.3, y + h * 0.14, w * 0.6, h * 0.04,
                            Colour::hex(0x333344), kOutline);
    }
}

}  // namespace assetkit::things
