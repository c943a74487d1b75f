/*
 * Draws a train carriage in layers, body, windows, white band and wheels, with a yellow lamp near
 * the right end when detail is set.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintTrain(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::roundRect(cr, x, y + h * 0.1, w, h * 0.75, h * 0.18);
    Paint::outlined(cr, c, kOutline);
    int windows = o.style % 2 == 0 ? 4 : 3;
    for (int i = 0; i < windows; ++i) {
        // With four windows ww is 0.175w: panes are 0.1575w wide, start every 0.21w, and the last
        // ends at 0.8675w, short of the lamp centred at 0.95w.
        double ww = w * 0.7 / windows;
        Paint::roundRect(cr, x + w * 0.08 + i * ww * 1.2, y + h * 0.22, ww * 0.9, h * 0.26, 3);
        Paint::outlined(cr, pal::sky.lighter(0.5), kOutline);
    }
    Paint::outlinedRect(cr, x, y + h * 0.58, w, h * 0.08, pal::white, kOutline);
    for (double wx : {0.15, 0.35, 0.65, 0.85}) {
        cairo_arc(cr, x + w * wx, y + h * 0.88, h * 0.11, 0, 2 * M_PI);
        Paint::outlined(cr, Colour::hex(0x333344), kOutline);
    }
    if (detail) {
        cairo_arc(cr, x + w * 0.95, y + h * 0.45, h * 0.1, 0, 2 * M_PI);
        Paint::outlined(cr, pal::yellow, kOutline);
    }
}

}  // namespace assetkit::things
