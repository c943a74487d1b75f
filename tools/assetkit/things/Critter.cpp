/*
 * Stands a happy mascot in the object's box and, with detail, puts a purple triangular hat on it.
 */
#include <cmath>

#include "assetkit/Mascot.h"
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintCritter(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    // The shorter side sets the size: a 100 by 100 box gives r = 36, centred 41.4 above the
    // bottom.
    double r = std::min(w, h) * 0.36;
    Mascot::draw(cr, x + w / 2, y + h - r * 1.15, r, MascotFace::Happy, c);
    if (detail) {
        const double hat[] = {x + w / 2 - r * 0.6, y + h - r * 1.95, x + w / 2 + r * 0.6,
                              y + h - r * 1.95,    x + w / 2,        y + h - r * 2.75};
        Paint::polygon(cr, hat, 3);
        Paint::outlined(cr, pal::purple, kOutline);
    }
}

}  // namespace assetkit::things
