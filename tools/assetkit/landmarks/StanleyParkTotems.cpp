#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

void paintStanleyParkTotems(cairo_t* cr, const Colour& c, double lw) {
    const Colour cols[] = {pal::red, pal::teal, pal::yellow, pal::blue};
    for (int i = 0; i < 4; ++i) {
        double y = 0.2 + i * 0.2;
        Paint::roundRect(cr, -0.14, y, 0.28, 0.2, 0.04);
        Paint::outlined(cr, cols[i], lw);
        for (int s : {-1, 1}) {
            cairo_arc(cr, 0.06 * s, y + 0.08, 0.03, 0, 2 * M_PI);
            pal::white.set(cr);
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, -0.4, 0.28);
    cairo_line_to(cr, 0.4, 0.28);
    cairo_line_to(cr, 0.14, 0.2);
    cairo_line_to(cr, -0.14, 0.2);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    tri(cr, -0.14, 0.2, 0.0, 0.05, 0.14, 0.2, c.darker(0.2), lw);
}

}  // namespace assetkit::landmarks
