#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The wall winding up and over green ridges, its walk edged with battlements, square flat-topped
// watchtowers with arched windows standing on the crests.
void paintGreatWall(cairo_t* cr, const Colour& c, double lw) {
    const double far[] = {-0.5, 0.7, -0.3, 0.36, -0.05, 0.56, 0.25,
                          0.3,  0.5, 0.5,  0.5,  1.0,   -0.5, 1.0};
    Paint::polygon(cr, far, 7);
    Paint::outlined(cr, pal::green.lighter(0.25), lw);
    const double near[] = {-0.5, 0.86, -0.25, 0.66, 0.05, 0.8,  0.3,
                           0.58, 0.5,  0.66,  0.5,  1.0,  -0.5, 1.0};
    Paint::polygon(cr, near, 7);
    Paint::outlined(cr, pal::green.darker(0.1), lw);
    // The wall follows the near ridge, a band with battlements along its top edge.
    auto ridge = [](double x) {
        if (x < -0.25) {
            return 0.86 - (x + 0.5) * 0.8;
        }
        if (x < 0.05) {
            return 0.66 + (x + 0.25) * 0.47;
        }
        if (x < 0.3) {
            return 0.8 - (x - 0.05) * 0.88;
        }
        return 0.58 + (x - 0.3) * 0.4;
    };
    cairo_move_to(cr, -0.5, ridge(-0.5) - 0.1);
    for (double x = -0.45; x <= 0.5001; x += 0.05) {
        cairo_line_to(cr, x, ridge(x) - 0.1);
    }
    for (double x = 0.5; x >= -0.5001; x -= 0.05) {
        cairo_line_to(cr, x, ridge(x) - 0.02);
    }
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    for (double x = -0.48; x < 0.5; x += 0.05) {
        Paint::outlinedRect(cr, x, ridge(x) - 0.13, 0.025, 0.035, c, lw * 0.4);
    }
    for (double x : {-0.25, 0.3}) {
        double y = ridge(x) - 0.08;
        Paint::outlinedRect(cr, x - 0.08, y - 0.18, 0.16, 0.2, c.lighter(0.08), lw);
        for (int i = 0; i < 4; ++i) {
            Paint::outlinedRect(cr, x - 0.085 + i * 0.05, y - 0.22, 0.03, 0.04, c.lighter(0.08),
                                lw * 0.5);
        }
        archOpening(cr, x - 0.025, y - 0.12, 0.05, 0.08, pal::outline.lighter(0.2), lw * 0.5);
    }
}

}  // namespace assetkit::landmarks
