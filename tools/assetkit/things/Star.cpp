/*
 * Draws a star centred in the box; half the shorter side is its outer radius, so it fits.
 */
#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintStar(cairo_t* cr, const SceneObject& o, const Colour& c, bool) {
    double r = std::min(o.w, o.h) / 2;
    Paint::star(cr, o.x + o.w / 2, o.y + o.h / 2, r, r * 0.45);
    Paint::outlined(cr, c, kOutline);
}

}  // namespace assetkit::things
