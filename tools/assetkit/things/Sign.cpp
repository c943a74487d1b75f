/*
 * Draws a post, a rounded plate over its top and a white symbol on the plate. The switch only lays
 * the symbol's path; the one call after it paints whichever was chosen.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintSign(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x + w / 2 - 2, y + h * 0.6, 4, h * 0.4);
    Paint::outlined(cr, pal::grey.darker(0.3), kOutline);
    Paint::roundRect(cr, x, y, w, h * 0.62, 6);
    Paint::outlined(cr, c, kOutline);
    // A symbol, never a word: players of every language read it alike.
    double cx = x + w / 2, cy = y + h * 0.31;
    // Detail shifts the choice by two, so it always changes the symbol: style 0 goes from star to
    // circle, and style 3 from arrow to heart, as 5 % 4 is 1.
    switch ((o.style + (detail ? 2 : 0)) % 4) {
        case 0:
            Paint::star(cr, cx, cy, h * 0.22, h * 0.1);
            break;
        case 1:
            Paint::heart(cr, cx, y + h * 0.32, h * 0.45);
            break;
        case 2:
            cairo_arc(cr, cx, cy, h * 0.2, 0, 2 * M_PI);
            break;
        default: {
            // Seven points, clockwise from the tail's upper left: the shaft is 0.12h thick and the
            // head 0.36h tall, with its tip at the right.
            const double arrow[] = {cx - w * 0.3,
                                    cy - h * 0.06,
                                    cx,
                                    cy - h * 0.06,
                                    cx,
                                    cy - h * 0.18,
                                    cx + w * 0.32,
                                    cy,
                                    cx,
                                    cy + h * 0.18,
                                    cx,
                                    cy + h * 0.06,
                                    cx - w * 0.3,
                                    cy + h * 0.06};
            Paint::polygon(cr, arrow, 7);
            break;
        }
    }
    Paint::outlined(cr, pal::white, kOutline);
}

}  // namespace assetkit::things
