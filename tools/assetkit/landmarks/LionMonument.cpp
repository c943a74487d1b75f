#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A dying lion carved into a sandstone cliff: the arched niche, the beast lying stretched with
// its maned head sunk on its paws and a shield under its paw, a pond at the cliff's foot.
void paintLionMonument(cairo_t* cr, const Colour& c, double lw) {
    Colour rock = c.mix(pal::grey, 0.4);
    const double cliff[] = {-0.5, 1.0,  -0.5, 0.15, -0.3, 0.05, 0.1,
                            0.1,  0.35, 0.02, 0.5,  0.12, 0.5,  1.0};
    Paint::polygon(cr, cliff, 7);
    Paint::outlined(cr, rock, lw);
    for (double x : {-0.4, -0.05, 0.3}) {
        Paint::ellipse(cr, x, 0.14, 0.1, 0.04);
        Paint::outlined(cr, pal::green.darker(0.1), lw * 0.5);
    }
    cairo_move_to(cr, -0.42, 0.8);
    cairo_line_to(cr, -0.42, 0.5);
    cairo_curve_to(cr, -0.42, 0.24, 0.42, 0.24, 0.42, 0.5);
    cairo_line_to(cr, 0.42, 0.8);
    cairo_close_path(cr);
    Paint::outlined(cr, rock.darker(0.25), lw);
    // Body and haunch on the left, the tail curling down.
    cairo_move_to(cr, -0.36, 0.76);
    cairo_curve_to(cr, -0.38, 0.56, -0.2, 0.52, 0.0, 0.56);
    cairo_curve_to(cr, 0.1, 0.58, 0.14, 0.66, 0.14, 0.76);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    cairo_move_to(cr, -0.34, 0.7);
    cairo_curve_to(cr, -0.42, 0.74, -0.4, 0.8, -0.32, 0.8);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // The mane, a shaggy ring, and the head bowed inside it.
    for (int i = 0; i < 10; ++i) {
        double a = i * M_PI / 5;
        Paint::ellipse(cr, 0.2 + 0.1 * std::cos(a), 0.62 + 0.09 * std::sin(a), 0.05, 0.05);
        Paint::outlined(cr, c.darker(0.12), lw * 0.5);
    }
    Paint::ellipse(cr, 0.2, 0.62, 0.1, 0.09);
    Paint::outlined(cr, c.darker(0.12), lw * 0.6);
    Paint::ellipse(cr, 0.24, 0.66, 0.07, 0.055);
    Paint::outlined(cr, c, lw * 0.7);
    cairo_move_to(cr, 0.21, 0.64);
    cairo_line_to(cr, 0.25, 0.65);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    Paint::ellipse(cr, 0.26, 0.76, 0.12, 0.03);
    Paint::outlined(cr, c, lw * 0.7);
    const double shield[] = {-0.08, 0.68, 0.04, 0.68, 0.04, 0.74, -0.02, 0.79, -0.08, 0.74};
    Paint::polygon(cr, shield, 5);
    Paint::outlined(cr, pal::red.mix(c, 0.4), lw * 0.6);
    cairo_move_to(cr, -0.3, 0.78);
    cairo_line_to(cr, 0.0, 0.52);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.7);
    cairo_stroke(cr);
    water(cr, 0.84);
}

}  // namespace assetkit::landmarks
