/*
 * Paints a bird facing right, from body to beak, wing and eye, each over the last.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintBird(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2, cy = y + h / 2;
    Paint::ellipse(cr, cx, cy, w * 0.38, h * 0.3);
    Paint::outlined(cr, c, kOutline);
    // Starts at 0.86 of the width, just inside the body's edge at 0.88, so the two join.
    const double beak[] = {x + w * 0.86,  cy - h * 0.08, x + w,
                           cy + h * 0.02, x + w * 0.86,  cy + h * 0.1};
    Paint::polygon(cr, beak, 3);
    Paint::outlined(cr, pal::orange, kOutline);
    cairo_move_to(cr, cx - w * 0.1, cy);
    // Both control points lie on the box's top, which lifts the wing a little above the body
    // without reaching the top.
    cairo_curve_to(cr, cx - w * 0.2, y, cx + w * 0.1, y, cx + w * 0.05, cy - h * 0.05);
    Paint::outlined(cr, c.darker(0.15), kOutline);
    cairo_arc(cr, x + w * 0.72, cy - h * 0.1, 2, 0, 2 * M_PI);
    pal::outline.set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::things
