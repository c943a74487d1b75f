/*
 * Draws an outlined grey road with a dashed, slightly transparent white line along its middle.
 */
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintRoad(cairo_t* cr, const SceneObject& o, const Colour&, bool) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    cairo_rectangle(cr, x, y, w, h);
    Colour::hex(0x5E6272).set(cr);
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_stroke(cr);
    // Six dashes, 46 long at a pitch of 90, share one fill.
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, x + 10 + i * 90, y + h / 2 - 2, 46, 4);
    }
    pal::white.alpha(0.85).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::things
