/*
 * Paints back to front, with x running from -0.5 to 0.5 and y growing downward: water, three
 * trusses, deck, piers, then the train, so later shapes hide the joints of earlier ones.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A long rusty steel bridge of riveted truss spans whose top chords hump between the piers,
// criss-crossed inside, on stone piers over the river, a train on its deck.
void paintLongBienBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.76);
    const double spans = 3, width = 1.0 / spans;
    for (int i = 0; i < 3; ++i) {
        double x0 = -0.5 + i * width, x1 = x0 + width;
        // A parabola over the span: t runs from 0 to 1, so the chord meets 0.62 at both piers and
        // peaks at 0.62 - 0.26 = 0.36 where t is 0.5.
        auto top = [&](double x) {
            double t = (x - x0) / (x1 - x0);
            return 0.62 - 0.26 * 4 * t * (1 - t);
        };
        const int n = 8;
        for (int k = 0; k < n; ++k) {
            double xa = x0 + (x1 - x0) * k / n, xb = x0 + (x1 - x0) * (k + 1) / n;
            cairo_move_to(cr, xa, 0.62);
            cairo_line_to(cr, xb, top(xb));
            cairo_move_to(cr, xb, 0.62);
            cairo_line_to(cr, xa, top(xa));
            // Only the right-hand post is drawn, since the next panel shares it and the chord has
            // no height at x0.
            cairo_move_to(cr, xb, 0.62);
            cairo_line_to(cr, xb, top(xb));
        }
        c.darker(0.2).set(cr);
        cairo_set_line_width(cr, lw * 0.45);
        cairo_stroke(cr);
        cairo_move_to(cr, x0, 0.62);
        for (int k = 1; k <= 16; ++k) {
            double x = x0 + (x1 - x0) * k / 16;
            cairo_line_to(cr, x, top(x));
        }
        beam(cr, c, lw * 1.5);
    }
    Paint::outlinedRect(cr, -0.5, 0.6, 1.0, 0.05, c.darker(0.3), lw);
    for (int i = 0; i <= 3; ++i) {
        // The 3.0 keeps the division in floating point; an integer i / 3 would stack the first
        // three piers at -0.5.
        double x = -0.5 + i / 3.0;
        Paint::outlinedRect(cr, x - 0.035, 0.64, 0.07, 0.36, pal::cream.darker(0.25), lw);
    }
    Paint::roundRect(cr, -0.3, 0.53, 0.4, 0.07, 0.02);
    Paint::outlined(cr, pal::blue.lighter(0.2), lw * 0.7);
    windows(cr, -0.29, 0.53, 0.38, 0.05, 8, 1, pal::cream);
}

}  // namespace assetkit::landmarks
