/*
 * Paints a gatehouse, its chequered tower and a bench, from back to front. The tower's chequer is
 * drawn inside a temporary clip, and the bench comes last so that it covers the feet of both
 * buildings.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The gatehouse with its mosaic-chequered tower crowned by a cross, its wavy icing roof, and the
// tiled serpentine bench in front.
void paintParkGuell(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::cream.mix(pal::wood, 0.35);
    Paint::outlinedRect(cr, -0.42, 0.5, 0.5, 0.5, stone, lw);
    cairo_move_to(cr, -0.46, 0.52);
    cairo_curve_to(cr, -0.4, 0.3, -0.3, 0.26, -0.17, 0.22);
    cairo_curve_to(cr, -0.04, 0.26, 0.06, 0.3, 0.12, 0.52);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::brown.lighter(0.3), lw);
    cairo_move_to(cr, -0.42, 0.48);
    for (int i = 0; i < 8; ++i) {
        double x = -0.42 + i * 0.066;
        // Each scallop starts where the last one ended and sags to 0.525; eight of 0.066 run from
        // -0.42 to 0.108.
        cairo_curve_to(cr, x + 0.016, 0.54, x + 0.05, 0.54, x + 0.066, 0.48);
    }
    pal::white.set(cr);
    cairo_set_line_width(cr, lw * 1.6);
    cairo_stroke(cr);
    archOpening(cr, -0.22, 0.68, 0.1, 0.32, pal::brown, lw * 0.6);
    // The tower, chequered in blue and white tiles.
    const double tower[] = {0.12, 0.9, 0.16, 0.2, 0.28, 0.2, 0.32, 0.9};
    Paint::polygon(cr, tower, 4);
    Paint::outlined(cr, c, lw);
    cairo_save(cr);
    // The same outline is laid down again as a clip, so that the square tiles are cut to the
    // tower's slanting sides.
    Paint::polygon(cr, tower, 4);
    cairo_clip(cr);
    for (int j = 0; j < 18; ++j) {
        for (int i = 0; i < 5; ++i) {
            // An even sum picks every other cell, shifted by one on the next row. Five columns of
            // 0.04 cover the foot from 0.12 to 0.32, and eighteen rows reach 0.92, just past its
            // end at 0.9.
            if ((i + j) % 2 == 0) {
                cairo_rectangle(cr, 0.12 + i * 0.04, 0.2 + j * 0.04, 0.04, 0.04);
            }
        }
    }
    pal::white.alpha(0.85).set(cr);
    cairo_fill(cr);
    // The clip must end here, or the cap, wider than the tower's top, and the cross above it would
    // be cut away.
    cairo_restore(cr);
    Paint::ellipse(cr, 0.22, 0.18, 0.07, 0.04);
    Paint::outlined(cr, pal::red.lighter(0.2), lw * 0.7);
    Paint::outlinedRect(cr, 0.21, 0.03, 0.02, 0.12, pal::white, lw * 0.4);
    Paint::outlinedRect(cr, 0.18, 0.06, 0.08, 0.02, pal::white, lw * 0.4);
    // The bench, a wave of bright broken tiles.
    cairo_move_to(cr, -0.5, 0.92);
    for (int i = 0; i < 4; ++i) {
        double x = -0.5 + i * 0.25;
        // Four waves of 0.25 span the full width, each cresting at 0.83.
        cairo_curve_to(cr, x + 0.06, 0.8, x + 0.19, 0.8, x + 0.25, 0.92);
    }
    cairo_line_to(cr, 0.5, 1.0);
    cairo_line_to(cr, -0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::yellow.lighter(0.2), lw);
    for (int i = 0; i < 14; ++i) {
        Paint::ellipse(cr, -0.46 + i * 0.07, 0.95 - (i % 3) * 0.015, 0.018, 0.012);
        // Fourteen tiles cycle through indexes 0 to 8, so the palette needs at least nine entries.
        pal::props[i % 9].set(cr);
        cairo_fill(cr);
    }
}

}  // namespace assetkit::landmarks
