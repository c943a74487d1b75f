/*
 * Draws a case with two rows of spines. Widths and colours come from index, row and style by
 * remainder, so a style repeats the same shelf.
 */
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

// A shelf of books; the detail is a gap where one is taken out.
void paintShelf(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    Paint::outlinedRect(cr, x, y, w, h, c.darker(0.2), kOutline);
    const Colour spines[] = {pal::red, pal::blue, pal::green, pal::yellow, pal::purple, pal::teal};
    for (int row = 0; row < 2; ++row) {
        double ry = y + h * (0.08 + 0.47 * row);
        double bx = x + 4;
        for (int i = 0; bx < x + w - 12; ++i) {
            double bw = 8 + (i * 7 + row * 3 + o.style) % 6;
            bool gap = detail && row == 1 && i >= 2 && i <= 4;
            if (!gap) {
                // The top drops by 0, 2 or 4 and the height shrinks equally, so the spines share
                // one base line.
                Paint::outlinedRect(cr, bx, ry + (i % 3) * 2, bw, h * 0.4 - (i % 3) * 2,
                                    spines[(i + row + o.style) % 6], 1.2);
            }
            // Also advances across the gap.
            bx += bw + 1;
        }
    }
}

}  // namespace assetkit::things
