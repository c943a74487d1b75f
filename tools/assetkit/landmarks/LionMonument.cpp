#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A lion lying in a niche cut into a cliff, above a pond.
void paintLionMonument(cairo_t* cr, const Colour& c, double lw) {
    Colour rock = c.mix(pal::grey, 0.5);
    const double cliff[] = {-0.5, 1.0,  -0.5, 0.15, -0.3, 0.05, 0.1,
                            0.1,  0.35, 0.02, 0.5,  0.12, 0.5,  1.0};
    Paint::polygon(cr, cliff, 7);
    Paint::outlined(cr, rock, lw);
    Paint::ellipse(cr, 0, 0.55, 0.36, 0.2);
    Paint::outlined(cr, rock.darker(0.3), lw);
    // The lion: body along the niche floor, mane and head on the right, paw forward.
    Paint::ellipse(cr, -0.06, 0.62, 0.26, 0.08);
    Paint::outlined(cr, c, lw);
    Paint::ellipse(cr, 0.2, 0.54, 0.11, 0.12);
    Paint::outlined(cr, c.darker(0.15), lw);
    Paint::ellipse(cr, 0.23, 0.56, 0.06, 0.06);
    Paint::outlined(cr, c, lw);
    Paint::ellipse(cr, 0.27, 0.68, 0.07, 0.03);
    Paint::outlined(cr, c, lw);
    cairo_move_to(cr, -0.3, 0.6);
    cairo_curve_to(cr, -0.38, 0.52, -0.36, 0.46, -0.3, 0.44);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 1.4);
    cairo_stroke(cr);
    Paint::vgrad(cr, 0.82, 1.0, pal::sky.lighter(0.2), pal::blue);
    cairo_rectangle(cr, -0.5, 0.82, 1.0, 0.18);
    cairo_fill(cr);
}

}  // namespace assetkit::landmarks
