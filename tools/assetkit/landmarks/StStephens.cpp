/*
 * Paints the nave wall and roof first and the tower last, because the tower overlaps the right end
 * of both.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A steep roof tiled in coloured zigzags beside one very tall openwork spire.
void paintStStephens(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.46, 0.62, 0.78, 0.38, c, lw);
    for (int i = 0; i < 5; ++i) {
        archOpening(cr, -0.42 + i * 0.14, 0.7, 0.06, 0.2, c.darker(0.4), lw * 0.5);
    }
    const double roof[] = {-0.46, 0.62, -0.36, 0.3, 0.22, 0.3, 0.32, 0.62};
    Paint::polygon(cr, roof, 4);
    Paint::outlined(cr, pal::yellow.darker(0.1), lw);
    // The zigzags run past the sloping roof ends, so they are clipped to the roof's shape. A cairo
    // clip stays until it is restored, and without the restore below the tower would be cut off
    // too.
    cairo_save(cr);
    Paint::polygon(cr, roof, 4);
    cairo_clip(cr);
    for (int j = 0; j < 4; ++j) {
        double y = 0.36 + j * 0.07;
        cairo_move_to(cr, -0.5, y + 0.03);
        for (int i = 0; i < 14; ++i) {
            cairo_line_to(cr, -0.46 + i * 0.06, y + (i % 2 == 0 ? -0.03 : 0.03));
        }
        (j % 2 == 0 ? pal::green : pal::navy).set(cr);
        cairo_set_line_width(cr, lw * 1.1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    const double tower[] = {0.24,  1.0,  0.26, 0.36, 0.32, 0.1,  0.34,
                            -0.02, 0.36, 0.1,  0.42, 0.36, 0.44, 1.0};
    Paint::polygon(cr, tower, 7);
    Paint::outlined(cr, c.darker(0.1), lw);
    for (double y = 0.2; y < 0.9; y += 0.12) {
        // Openings widen downwards with the tower, centred on 0.34: this is 0.027 at y 0.2 and
        // 0.075 at y 0.8.
        double half = 0.015 + (y - 0.05) * 0.08;
        archOpening(cr, 0.34 - half * 0.5, y, half, 0.08, c.darker(0.45), lw * 0.4);
    }
}

}  // namespace assetkit::landmarks
