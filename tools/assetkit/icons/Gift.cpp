/*
 * Draws a gift box from the bottom up: box, lid, ribbon, then bow.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintGift(cairo_t* cr, Icon, const Colour&) {
    Paint::roundRect(cr, -0.38, -0.08, 0.76, 0.52, 0.06);
    Paint::fillStroke(cr, pal::red, kLine, kW);
    Paint::roundRect(cr, -0.44, -0.24, 0.88, 0.2, 0.05);
    Paint::fillStroke(cr, pal::red.lighter(0.15), kLine, kW);
    // Runs from the lid's top at -0.24 to the box's bottom at 0.44, so it must follow both.
    cairo_rectangle(cr, -0.07, -0.24, 0.14, 0.68);
    Paint::fillStroke(cr, pal::yellow, kLine, kW * 0.7);
    for (int s : {-1, 1}) {
        Paint::ellipse(cr, 0.16 * s, -0.33, 0.16, 0.09);
        Paint::fillStroke(cr, pal::yellow, kLine, kW * 0.8);
    }
}

}  // namespace assetkit::icons
