/*
 * Draws a plane lying level in a rotated frame, which is restored at the end.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintPlane(cairo_t* cr, Icon, const Colour&) {
    cairo_save(cr);
    // A negative angle turns anticlockwise, lifting the nose by about 20 degrees.
    cairo_rotate(cr, -0.35);
    Paint::ellipse(cr, 0, 0, 0.46, 0.11);
    Paint::fillStroke(cr, pal::white, kLine, kW);
    const double wing[] = {-0.05, -0.02, 0.12, -0.02, -0.14, -0.42, -0.26, -0.42};
    Paint::polygon(cr, wing, 4);
    Paint::fillStroke(cr, pal::red, kLine, kW);
    // The first wing with its y values negated.
    const double wing2[] = {-0.05, 0.02, 0.12, 0.02, -0.14, 0.42, -0.26, 0.42};
    Paint::polygon(cr, wing2, 4);
    Paint::fillStroke(cr, pal::red, kLine, kW);
    cairo_restore(cr);
}

}  // namespace assetkit::icons
