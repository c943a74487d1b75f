/*
 * Draws a three-bar podium with a star above.
 */
#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintLeader(cairo_t* cr, Icon, const Colour&) {
    const double h[] = {0.22, 0.38, 0.14};
    const Colour c[] = {pal::sky, pal::gold, pal::orange};
    for (int i = 0; i < 3; ++i) {
        double x = -0.4 + i * 0.27;
        // Top plus height is 0.4 for any h[i], so all the bars share one baseline.
        Paint::roundRect(cr, x, 0.4 - h[i] - 0.04, 0.26, h[i] + 0.04, 0.04);
        Paint::fillStroke(cr, c[i], kLine, kW);
    }
    Paint::star(cr, 0, -0.2, 0.16, 0.07);
    Paint::fillStroke(cr, pal::yellow, kLine, kW * 0.6);
}

}  // namespace assetkit::icons
