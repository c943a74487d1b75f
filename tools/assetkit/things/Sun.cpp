/*
 * Draws a sun with a face: rays, disc, then plain eyes or, with detail, sunglasses, and the smile
 * last. Its colours come from the palette, not the argument.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSun(cairo_t* cr, const SceneObject& o, const Colour&, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    double cx = x + w / 2, cy = y + h / 2, r = w * 0.3;
    // Twelve rays, 30 degrees apart, leave a gap of 0.2r round the disc. They end at 1.6r, which
    // is 0.48w from the centre.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.6, cy + std::sin(a) * r * 1.6);
    }
    pal::gold.set(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Paint::outlined(cr, pal::yellow.lighter(0.2), kOutline);
    if (detail) {
        // Sunglasses.
        for (int s : {-1, 1}) {
            Paint::ellipse(cr, cx + s * r * 0.38, cy - r * 0.1, r * 0.32, r * 0.22);
            pal::outline.set(cr);
            cairo_fill(cr);
        }
    } else {
        for (int s : {-1, 1}) {
            cairo_arc(cr, cx + s * r * 0.35, cy - r * 0.1, r * 0.1, 0, 2 * M_PI);
            pal::outline.set(cr);
            cairo_fill(cr);
        }
    }
    // With y growing downward, 0.3 to pi - 0.3 is the lower arc, so the mouth curves up at both
    // ends.
    cairo_arc(cr, cx, cy + r * 0.15, r * 0.4, 0.3, M_PI - 0.3);
    pal::outline.set(cr);
    cairo_stroke(cr);
}

}  // namespace assetkit::things
