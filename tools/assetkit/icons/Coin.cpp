/*
 * Stacks a gold disc, a paler inner disc and a star, all in fixed colours.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintCoin(cairo_t* cr, Icon, const Colour&) {
    cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::gold, kLine, kW);
    cairo_arc(cr, 0, 0, 0.32, 0, 2 * M_PI);
    pal::yellow.lighter(0.2).set(cr);
    cairo_fill(cr);
    Paint::star(cr, 0, 0.02, 0.22, 0.1);
    // A thinner outline, 0.07 * 0.6 = 0.042, suits the small star.
    Paint::fillStroke(cr, pal::orange, kLine, kW * 0.6);
}

}  // namespace assetkit::icons
