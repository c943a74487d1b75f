/*
 * Draws a white letter on a blue tile, outlined in white instead of kLine.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintFacebook(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.42, -0.42, 0.84, 0.84, 0.18);
    Paint::fillStroke(cr, Colour::hex(0x1877F2), pal::white, kW * 0.6);
    letter(cr, "f", 0.8, pal::white);
}

}  // namespace assetkit::icons
