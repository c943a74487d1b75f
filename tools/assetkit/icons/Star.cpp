/*
 * Draws an outlined, tinted star, then a smaller translucent white one up and left as a highlight.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintStar(cairo_t* cr, Icon, const Colour& tint) {
    Paint::star(cr, 0, 0.04, 0.46, 0.2);
    Paint::fillStroke(cr, tint, kLine, kW);
    Paint::star(cr, -0.04, -0.02, 0.2, 0.09);
    pal::white.alpha(0.4).set(cr);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
