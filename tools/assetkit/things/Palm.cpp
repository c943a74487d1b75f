/*
 * Draws a palm: a curved trunk, then five fronds fanning out from its top, and with detail two
 * coconuts below them.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintPalm(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // An x position, not a height: trunk, fronds and coconuts are all placed from it.
    double top = x + w * 0.55;
    cairo_move_to(cr, x + w * 0.42, y + h);
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.6, top - 4, y + h * 0.35, top, y + h * 0.2);
    cairo_line_to(cr, top + 7, y + h * 0.22);
    cairo_curve_to(cr, top + 2, y + h * 0.4, x + w * 0.5, y + h * 0.6, x + w * 0.54, y + h);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::wood, kOutline);
    for (int i = 0; i < 5; ++i) {
        // Angles run from 1.05 pi to 1.95 pi, the upper half since y grows downward; i = 2 gives
        // 1.5 pi, straight up.
        double a = M_PI * (1.05 + 0.225 * i);
        double ex = top + std::cos(a) * w * 0.55, ey = y + h * 0.2 + std::sin(a) * h * 0.22;
        cairo_move_to(cr, top, y + h * 0.2);
        cairo_curve_to(cr, (top + ex) / 2, ey - h * 0.12, ex, ey - h * 0.02, ex, ey + h * 0.1);
        // Returns to 0.23h instead of 0.2h, which gives the frond some thickness at its root.
        cairo_curve_to(cr, ex - 2, ey + h * 0.02, (top + ex) / 2, ey - h * 0.02, top, y + h * 0.23);
        cairo_close_path(cr);
        Paint::outlined(cr, c, kOutline);
    }
    if (detail) {
        for (int s : {-1, 1}) {
            cairo_arc(cr, top + s * 6, y + h * 0.26, 6, 0, 2 * M_PI);
            Paint::outlined(cr, pal::brown, kOutline);
        }
    }
}

}  // namespace assetkit::things
