/*
 * Paints a round clock with twelve marks and two hands; the long hand always points up, and only
 * the short one varies.
 */
#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintClock(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double cx = o.x + o.w / 2, cy = o.y + o.h / 2, r = std::min(o.w, o.h) / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Paint::outlined(cr, c, kOutline);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    Paint::outlined(cr, pal::cream, kOutline);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.65, cy + std::sin(a) * r * 0.65);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75);
    }
    pal::outline.set(cr);
    cairo_stroke(cr);
    // The hands tell another hour as the detail.
    double hour = detail ? 0.9 : -0.5 + o.style * 0.5;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(hour * M_PI) * r * 0.45, cy + std::sin(hour * M_PI) * r * 0.45);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.65);
    cairo_set_line_width(cr, std::max(3.0, r * 0.12));
    cairo_stroke(cr);
}

}  // namespace assetkit::things
