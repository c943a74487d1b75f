/*
 * Paints the pool, then the tiers from the widest up, then the central jet and the figures in the
 * pool. The caller's colour only tints the marble; the water keeps fixed sky tones.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A wide pink marble fountain in three tiers like a wedding cake, throwing one tall jet, with
// sea horses in the lower pool.
void paintBuckinghamFountain(cairo_t* cr, const Colour& c, double lw) {
    Colour marble = c.mix(pal::pink, 0.35);
    Paint::ellipse(cr, 0, 0.92, 0.5, 0.07);
    Paint::outlined(cr, marble.darker(0.1), lw);
    Paint::ellipse(cr, 0, 0.9, 0.46, 0.05);
    Paint::outlined(cr, pal::sky.lighter(0.3), lw * 0.7);
    // Rows hold half-width, rim height and depth. The first gives a bowl 0.36 wide each side at
    // 0.8, narrowing to 0.36 * 0.55 = 0.198 at 0.8 + 0.08 + 0.02 = 0.9.
    const double tiers[][3] = {{0.36, 0.8, 0.08}, {0.24, 0.68, 0.07}, {0.13, 0.57, 0.06}};
    for (const auto& t : tiers) {
        const double p[] = {-t[0] * 0.55, t[1] + t[2] + 0.02, -t[0], t[1], t[0], t[1],
                            t[0] * 0.55,  t[1] + t[2] + 0.02};
        Paint::polygon(cr, p, 4);
        Paint::outlined(cr, marble, lw);
        Paint::ellipse(cr, 0, t[1], t[0], 0.025);
        Paint::outlined(cr, marble.lighter(0.2), lw * 0.7);
        // Water spills over both rims of the tier, on the first from (0.36, 0.8) out to (0.43,
        // 0.91).
        for (int s : {-1, 1}) {
            cairo_move_to(cr, t[0] * s, t[1]);
            cairo_curve_to(cr, (t[0] + 0.04) * s, t[1] + 0.02, (t[0] + 0.06) * s, t[1] + 0.06,
                           (t[0] + 0.07) * s, t[1] + 0.11);
        }
        pal::sky.lighter(0.5).set(cr);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    }
    // The jet is one line stroked twice: the white core of 1.2 lw leaves 0.9 lw of blue on each
    // side.
    cairo_move_to(cr, 0, 0.56);
    cairo_line_to(cr, 0, 0.04);
    pal::sky.lighter(0.2).set(cr);
    cairo_set_line_width(cr, lw * 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0.56);
    cairo_line_to(cr, 0, 0.04);
    pal::white.set(cr);
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        // Mirroring puts bodies at 0.3 and 0.42 on both sides, clear of the lowest bowl, which is
        // about 0.26 wide each side at this height.
        for (double x : {0.3, 0.42}) {
            Paint::ellipse(cr, x * s, 0.86, 0.03, 0.02);
            Paint::outlined(cr, pal::teal.darker(0.2), lw * 0.5);
            cairo_move_to(cr, x * s, 0.85);
            cairo_line_to(cr, (x - 0.08) * s, 0.78);
        }
    }
    pal::sky.lighter(0.5).set(cr);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
}

}  // namespace assetkit::landmarks
