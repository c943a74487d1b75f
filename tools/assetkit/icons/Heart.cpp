/*
 * Draws an outlined heart that stays pink whatever tint is passed.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintHeart(cairo_t* cr, Icon, const Colour&) {
    Paint::heart(cr, 0, 0.04, 0.9);
    Paint::fillStroke(cr, pal::pink, kLine, kW);
}

}  // namespace assetkit::icons
