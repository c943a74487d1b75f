/*
 * Draws a suspension bridge from the side: deck, two towers, main cable, then water.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintBridge(cairo_t* cr, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    Paint::outlinedRect(cr, -0.5, 0.66, 1.0, 0.08, d, lw);
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.22 * s - 0.05, 0.2, 0.1, 0.8, c, lw);
        Paint::outlinedRect(cr, 0.22 * s - 0.07, 0.36, 0.14, 0.04, d, lw * 0.6);
    }
    cairo_move_to(cr, -0.5, 0.5);
    // The cable passes over both towers at 0.22. Control points at 0.55 pull the middle span down
    // only to 0.4675, well above the deck at 0.66.
    cairo_curve_to(cr, -0.35, 0.55, -0.3, 0.3, -0.22, 0.22);
    cairo_curve_to(cr, -0.1, 0.55, 0.1, 0.55, 0.22, 0.22);
    cairo_curve_to(cr, 0.3, 0.3, 0.35, 0.55, 0.5, 0.5);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 1.6);
    cairo_stroke_preserve(cr);
    c.set(cr);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    // Painted last, so the water covers the tower feet below the deck.
    Paint::vgrad(cr, 0.74, 1.0, pal::sky, pal::blue);
    cairo_rectangle(cr, -0.5, 0.74, 1.0, 0.26);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
