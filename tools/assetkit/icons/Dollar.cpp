/*
 * Draws a green disc with a white character.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintDollar(cairo_t* cr, Icon icon, const Colour&) {
    cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::green, kLine, kW);
    // Any icon other than Dollar sent here gets the W.
    letter(cr, icon == Icon::Dollar ? "$" : "W", 0.62, pal::white);
}

}  // namespace assetkit::icons
