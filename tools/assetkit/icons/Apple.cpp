/*
 * Fills a solid silhouette of two overlapping circles and a small ellipse, without an outline.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/icons/IconArt.h"

namespace assetkit::icons {

void paintApple(cairo_t* cr, Icon, const Colour& tint) {
    cairo_arc(cr, -0.12, 0.06, 0.26, 0, 2 * M_PI);
    cairo_arc(cr, 0.12, 0.06, 0.26, 0, 2 * M_PI);
    tint.set(cr);
    cairo_fill(cr);
    // The tint set above stays the source, so this ellipse matches.
    Paint::ellipse(cr, 0.08, -0.32, 0.08, 0.14);
    cairo_fill(cr);
}

}  // namespace assetkit::icons
