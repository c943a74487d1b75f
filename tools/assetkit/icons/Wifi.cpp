/*
 * Draws three signal bands above a dot, all centred on (0, 0.3).
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintWifi(cairo_t* cr, Icon, const Colour& tint) {
    for (int i = 3; i >= 1; --i) {
        cairo_arc(cr, 0, 0.3, 0.2 * i, -M_PI * 0.78, -M_PI * 0.22);
        kLine.set(cr);
        cairo_set_line_width(cr, 0.16);
        // Preserving the path lets the same arc be stroked again in tint at half the width,
        // leaving a 0.04 rim each side.
        cairo_stroke_preserve(cr);
        tint.set(cr);
        cairo_set_line_width(cr, 0.08);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0.3, 0.08, 0, 2 * M_PI);
    Paint::fillStroke(cr, tint, kLine, kW);
}

}  // namespace assetkit::icons
