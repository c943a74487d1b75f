/*
 * Lays down lake and islet, stacks the storeys from the ground up, adds the crown and paints the
 * tree last. One small table sizes the storeys, so body, ledge and openings scale together. Ledges
 * and crown are shades of the same greyed stone.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A small three-storey tower of weathered stone on an islet in a lake, arched openings on each
// storey and a curled crown, under a weeping tree.
void paintTurtleTower(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.72);
    Paint::ellipse(cr, 0, 0.8, 0.32, 0.07);
    Paint::outlined(cr, pal::green.darker(0.2), lw);
    Colour stone = c.mix(pal::grey, 0.3);
    // Each row is half width, top and height; a storey stands on the one below, as 0.36 + 0.18 =
    // 0.54, the top of the first.
    const double storeys[][3] = {{0.2, 0.54, 0.22}, {0.15, 0.36, 0.18}, {0.1, 0.22, 0.14}};
    for (const auto& s : storeys) {
        Paint::outlinedRect(cr, -s[0], s[1], 2 * s[0], s[2], stone, lw);
        Paint::outlinedRect(cr, -s[0] - 0.02, s[1] - 0.02, 2 * s[0] + 0.04, 0.03, stone.darker(0.2),
                            lw * 0.7);
        archOpening(cr, -0.03, s[1] + s[2] * 0.25, 0.06, s[2] * 0.6, pal::outline.lighter(0.2),
                    lw * 0.5);
        // The top storey, only 0.1 to each side, gets no side arches and keeps its middle one.
        if (s[0] > 0.12) {
            for (int k : {-1, 1}) {
                archOpening(cr, k * s[0] * 0.6 - 0.02, s[1] + s[2] * 0.35, 0.04, s[2] * 0.5,
                            pal::outline.lighter(0.2), lw * 0.5);
            }
        }
    }
    cairo_move_to(cr, -0.09, 0.2);
    cairo_curve_to(cr, -0.12, 0.12, -0.06, 0.1, -0.04, 0.14);
    cairo_curve_to(cr, -0.02, 0.06, 0.02, 0.06, 0.04, 0.14);
    cairo_curve_to(cr, 0.06, 0.1, 0.12, 0.12, 0.09, 0.2);
    cairo_close_path(cr);
    Paint::outlined(cr, stone.darker(0.1), lw * 0.7);
    cairo_move_to(cr, 0.34, 0.8);
    cairo_line_to(cr, 0.36, 0.3);
    beam(cr, pal::brown, lw * 1.6);
    // The strands leave the trunk's tip and end 0.05 apart, from 0.21 to 0.41; the ellipse after
    // them covers where they meet.
    for (int i = 0; i < 5; ++i) {
        double x = 0.24 + i * 0.05;
        cairo_move_to(cr, 0.36, 0.3);
        cairo_curve_to(cr, x, 0.28, x - 0.02, 0.4, x - 0.03, 0.56);
    }
    pal::green.darker(0.1).set(cr);
    cairo_set_line_width(cr, lw * 1.2);
    cairo_stroke(cr);
    Paint::ellipse(cr, 0.36, 0.28, 0.12, 0.07);
    Paint::outlined(cr, pal::green, lw * 0.7);
}

}  // namespace assetkit::landmarks
