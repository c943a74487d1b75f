/*
 * Paints the far bank with its statue, then the water, and then the bridge from cables to deck to
 * towers. The towers stand at x -0.38 and 0.14, and the cable ends must match those places if
 * either is moved.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Red towers braced with crosses, a deep lattice deck under the roadway and the statue of
// Christ on its tall plinth on the far bank.
void paintTagusBridge(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, 0.18, 0.84);
    cairo_curve_to(cr, 0.25, 0.6, 0.42, 0.56, 0.5, 0.6);
    cairo_line_to(cr, 0.5, 0.84);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.3), lw);
    Paint::outlinedRect(cr, 0.37, 0.34, 0.06, 0.26, pal::cream.darker(0.1), lw * 0.7);
    const double arms[] = {0.33, 0.3, 0.47, 0.3, 0.47, 0.32, 0.33, 0.32};
    Paint::polygon(cr, arms, 4);
    Paint::outlined(cr, pal::cream.darker(0.1), lw * 0.5);
    Paint::ellipse(cr, 0.4, 0.28, 0.015, 0.018);
    Paint::outlined(cr, pal::cream.darker(0.1), lw * 0.4);
    water(cr, 0.84);
    for (int s : {-1, 1}) {
        // The offset of -0.12 is the middle between the towers, so 0.26 * s lands on each. The
        // left cable runs on to -0.62, past the deck's end.
        cable(cr, 0.26 * s - 0.12, 0.14, 0.5 * s - 0.12, 0.5, 0.03, 0.56, 0.05, c, lw);
    }
    cable(cr, -0.38, 0.14, 0.14, 0.14, 0.2, 0.56, 0.05, c, lw);
    // The deck starts at 0.54 and so hides the lower ends of the hangers, which stop at 0.56.
    Paint::outlinedRect(cr, -0.5, 0.54, 1.0, 0.12, c.darker(0.1), lw);
    for (int i = 0; i < 20; ++i) {
        double x = -0.5 + i * 0.05;
        cairo_move_to(cr, x, 0.66);
        cairo_line_to(cr, x + 0.05, 0.54);
    }
    c.darker(0.4).set(cr);
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    for (double tx : {-0.38, 0.14}) {
        for (int leg : {-1, 1}) {
            Paint::outlinedRect(cr, tx + leg * 0.04 - 0.018, 0.12, 0.036, 0.78, c, lw * 0.8);
        }
        for (double y : {0.2, 0.36}) {
            cairo_move_to(cr, tx - 0.03, y);
            cairo_line_to(cr, tx + 0.03, y + 0.14);
            cairo_move_to(cr, tx + 0.03, y);
            cairo_line_to(cr, tx - 0.03, y + 0.14);
        }
        // The crosses are stroked inside the loop, tower by tower, so that the pier below is
        // painted over a finished tower.
        beam(cr, c, lw * 1.2);
        Paint::outlinedRect(cr, tx - 0.07, 0.9, 0.14, 0.1, pal::grey.lighter(0.2), lw);
    }
}

}  // namespace assetkit::landmarks
