#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The old town hall's dark stone tower with its gallery and corner turrets under a pointed
// roof, and on its face the blue and gold astronomical dial above the calendar disc.
void paintAstronomicalClock(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.6, 0.26, 0.4, pal::cream.darker(0.1), lw);
    windows(cr, -0.48, 0.64, 0.22, 0.3, 2, 2, pal::navy.alpha(0.4));
    Paint::outlinedRect(cr, -0.24, 0.2, 0.36, 0.8, c, lw);
    Paint::outlinedRect(cr, -0.27, 0.17, 0.42, 0.04, c.darker(0.2), lw * 0.7);
    const double roof[] = {-0.22, 0.18, -0.06, -0.02, 0.1, 0.18};
    Paint::polygon(cr, roof, 3);
    Paint::outlined(cr, c.darker(0.35), lw);
    for (double x : {-0.24, 0.12}) {
        tri(cr, x - 0.035, 0.18, x, 0.06, x + 0.035, 0.18, c.darker(0.35), lw * 0.6);
    }
    archOpening(cr, -0.1, 0.26, 0.08, 0.14, pal::navy.alpha(0.5), lw * 0.5);
    // The dial: a gold-ringed blue face with the zodiac ring set off centre.
    Paint::outlinedRect(cr, -0.22, 0.44, 0.32, 0.26, c.darker(0.15), lw * 0.7);
    cairo_arc(cr, -0.06, 0.57, 0.11, 0, 2 * M_PI);
    Paint::outlined(cr, pal::blue.lighter(0.2), lw * 0.7);
    cairo_arc(cr, -0.06, 0.57, 0.11, 0, 2 * M_PI);
    pal::gold.set(cr);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, -0.04, 0.55, 0.06, 0, 2 * M_PI);
    pal::gold.set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.06, 0.57);
    cairo_line_to(cr, 0.02, 0.5);
    pal::gold.darker(0.2).set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    cairo_arc(cr, -0.06, 0.82, 0.08, 0, 2 * M_PI);
    Paint::outlined(cr, pal::cream, lw * 0.6);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, -0.06, 0.82);
        cairo_line_to(cr, -0.06 + 0.08 * std::cos(a), 0.82 + 0.08 * std::sin(a));
    }
    pal::red.set(cr);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    // Apostles' windows and the skeleton's little figure beside the dial.
    for (double x : {-0.19, 0.05}) {
        Paint::outlinedRect(cr, x, 0.42, 0.03, 0.05, pal::yellow.lighter(0.3), lw * 0.3);
    }
    Paint::outlinedRect(cr, 0.12, 0.5, 0.38, 0.5, pal::cream.mix(pal::pink, 0.3), lw);
    tri(cr, 0.1, 0.51, 0.31, 0.36, 0.52, 0.51, pal::red.darker(0.2), lw);
    windows(cr, 0.14, 0.56, 0.34, 0.38, 3, 3, pal::navy.alpha(0.4));
}

}  // namespace assetkit::landmarks
