#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A wide low white ring of a stadium: a ramped concrete base of slanting pillars, a pale tensile
// roof ring and the green pitch showing in the bowl.
void paintMaracana(cairo_t* cr, const Colour& c, double lw) {
    Paint::ellipse(cr, 0, 0.58, 0.48, 0.16);
    Paint::outlined(cr, c.lighter(0.2), lw);
    Paint::ellipse(cr, 0, 0.56, 0.36, 0.09);
    Paint::outlined(cr, pal::yellow.mix(pal::blue, 0.2).lighter(0.2), lw * 0.7);
    Paint::ellipse(cr, 0, 0.56, 0.24, 0.05);
    Paint::outlined(cr, pal::green, lw * 0.6);
    const double body[] = {-0.48, 0.58, 0.48, 0.58, 0.46, 0.88, -0.46, 0.88};
    Paint::polygon(cr, body, 4);
    Paint::outlined(cr, c, lw);
    for (int i = 0; i < 19; ++i) {
        double x = -0.45 + i * 0.05;
        cairo_move_to(cr, x, 0.6);
        cairo_line_to(cr, x * 0.95, 0.88);
    }
    c.darker(0.3).set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.47, 0.66, 0.94, 0.03, c.darker(0.1), lw * 0.5);
    for (int s : {-1, 1}) {
        const double ramp[] = {0.3 * s, 0.88, 0.46 * s, 0.7, 0.5 * s, 0.74, 0.36 * s, 0.92};
        Paint::polygon(cr, ramp, 4);
        Paint::outlined(cr, c.darker(0.1), lw * 0.7);
    }
    Paint::outlinedRect(cr, -0.5, 0.88, 1.0, 0.12, pal::grey.lighter(0.3), lw);
}

}  // namespace assetkit::landmarks
