/*
 * Builds the fountain from the pool upwards and finishes with the angel, so later pieces cover the
 * joints of earlier ones. The caller's colour fills the pool and, mixed with green, becomes the
 * angel's bronze; the stonework uses a fixed cream tone.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A round basin with a two-tier fountain whose top carries the winged angel.
void paintBethesdaFountain(cairo_t* cr, const Colour& c, double lw) {
    Colour stone = pal::cream.darker(0.12);
    Paint::ellipse(cr, 0, 0.9, 0.48, 0.09);
    Paint::outlined(cr, stone.darker(0.1), lw);
    Paint::ellipse(cr, 0, 0.86, 0.44, 0.07);
    Paint::outlined(cr, c, lw);
    const double stem[] = {-0.08, 0.86, -0.04, 0.62, 0.04, 0.62, 0.08, 0.86};
    Paint::polygon(cr, stem, 4);
    Paint::outlined(cr, stone, lw);
    Paint::ellipse(cr, 0, 0.62, 0.22, 0.04);
    Paint::outlined(cr, stone, lw);
    // Both falls collect in one path for a single stroke after the loop. Each leaves the lower
    // bowl near its rim at 0.2 and lands in the pool at 0.32.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0.2 * s, 0.63);
        cairo_curve_to(cr, 0.26 * s, 0.7, 0.3 * s, 0.78, 0.32 * s, 0.85);
    }
    pal::sky.lighter(0.4).set(cr);
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.03, 0.44, 0.06, 0.18, stone, lw * 0.8);
    Paint::ellipse(cr, 0, 0.44, 0.11, 0.025);
    Paint::outlined(cr, stone, lw * 0.8);
    // The angel: robe, spread wings, head and a raised arm.
    Colour bronze = c.mix(pal::green, 0.4).darker(0.2);
    // The wings go before the robe, which hides their inner ends at 0.01 and 0.02 from the centre
    // line.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0.01 * s, 0.3);
        cairo_curve_to(cr, 0.12 * s, 0.18, 0.2 * s, 0.14, 0.22 * s, 0.1);
        cairo_curve_to(cr, 0.18 * s, 0.24, 0.12 * s, 0.32, 0.02 * s, 0.36);
        cairo_close_path(cr);
        Paint::outlined(cr, bronze.lighter(0.15), lw * 0.7);
    }
    const double robe[] = {-0.035, 0.25, 0.035, 0.25, 0.06, 0.43, -0.06, 0.43};
    Paint::polygon(cr, robe, 4);
    Paint::outlined(cr, bronze, lw * 0.7);
    Paint::ellipse(cr, 0, 0.22, 0.028, 0.03);
    Paint::outlined(cr, bronze, lw * 0.6);
    // The arm starts inside the robe and ends at 0.17, above the top of the head at 0.19.
    cairo_move_to(cr, -0.02, 0.28);
    cairo_line_to(cr, -0.07, 0.17);
    beam(cr, bronze, lw * 1.2);
}

}  // namespace assetkit::landmarks
