#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// Two very tall slender red teak posts leaning slightly together, joined high by a carved
// crossbeam, on a white stepped base before a temple roof.
void paintGiantSwing(cairo_t* cr, const Colour& c, double lw) {
    const double roof[] = {0.1, 0.9, 0.22, 0.66, 0.46, 0.66, 0.5, 0.7, 0.5, 0.9};
    Paint::polygon(cr, roof, 5);
    Paint::outlined(cr, pal::orange.darker(0.1), lw);
    Paint::outlinedRect(cr, -0.36, 0.9, 0.72, 0.1, pal::white.darker(0.08), lw);
    Paint::outlinedRect(cr, -0.3, 0.86, 0.6, 0.05, pal::white, lw * 0.8);
    for (int s : {-1, 1}) {
        const double post[] = {0.2 * s - 0.025, 0.86, 0.16 * s - 0.02, 0.1,
                               0.16 * s + 0.02, 0.1,  0.2 * s + 0.025, 0.86};
        Paint::polygon(cr, post, 4);
        Paint::outlined(cr, c, lw);
        for (double y : {0.6, 0.74}) {
            cairo_move_to(cr, 0.19 * s, y);
            cairo_line_to(cr, 0.32 * s, y + 0.12);
        }
        beam(cr, c, lw * 1.2);
    }
    const double top[] = {-0.26, 0.12, -0.22, 0.06, 0.22, 0.06, 0.26, 0.12};
    Paint::polygon(cr, top, 4);
    Paint::outlined(cr, c, lw);
    Paint::outlinedRect(cr, -0.2, 0.16, 0.4, 0.03, c.darker(0.15), lw * 0.7);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 0.26 * s, 0.1);
        cairo_curve_to(cr, 0.3 * s, 0.08, 0.31 * s, 0.05, 0.3 * s, 0.02);
    }
    beam(cr, c, lw * 0.9);
}

}  // namespace assetkit::landmarks
