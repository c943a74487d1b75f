/*
 * Paints a question mark icon as a white glyph over an outlined, tinted disc of radius 0.44.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintQuestion(cairo_t* cr, Icon, const Colour& tint) {
    cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
    Paint::fillStroke(cr, tint, kLine, kW);
    letter(cr, "?", 0.66, pal::white);
}

}  // namespace assetkit::icons
