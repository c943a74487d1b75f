/*
 * Paints a white cow facing right, with the given colour only on its patches. Legs come before the
 * body so it hides their tops, and the head lies over the body's right end.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCow(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    for (double lx : {0.2, 0.32, 0.62, 0.74}) {
        Paint::outlinedRect(cr, x + w * lx, y + h * 0.6, w * 0.07, h * 0.4, pal::white, kOutline);
    }
    Paint::roundRect(cr, x + w * 0.12, y + h * 0.25, w * 0.7, h * 0.42, h * 0.15);
    Paint::outlined(cr, pal::white, kOutline);
    Paint::ellipse(cr, x + w * 0.35, y + h * 0.42, w * 0.12, h * 0.1);
    // An outline width of 0 sets the patches apart from the outlined body parts.
    Paint::outlined(cr, c, 0);
    Paint::ellipse(cr, x + w * 0.62, y + h * 0.36, w * 0.08, h * 0.08);
    Paint::outlined(cr, c, 0);
    Paint::roundRect(cr, x + w * 0.72, y + h * 0.1, w * 0.26, h * 0.34, h * 0.1);
    Paint::outlined(cr, pal::white, kOutline);
    // Shares the head's right and lower edges, at 0.98 of the width and 0.44 of the height.
    Paint::roundRect(cr, x + w * 0.76, y + h * 0.3, w * 0.22, h * 0.14, h * 0.06);
    Paint::outlined(cr, pal::pink, kOutline);
    cairo_arc(cr, x + w * 0.8, y + h * 0.2, 2, 0, 2 * M_PI);
    pal::outline.set(cr);
    cairo_fill(cr);
    if (detail) {
        // The detail is a gold bell hanging right under the head: its top, 0.52 - 0.08, is the
        // head's lower edge at 0.44 of the height.
        cairo_arc(cr, x + w * 0.78, y + h * 0.52, h * 0.08, 0, 2 * M_PI);
        Paint::outlined(cr, pal::gold, kOutline);
    }
}

}  // namespace assetkit::things
