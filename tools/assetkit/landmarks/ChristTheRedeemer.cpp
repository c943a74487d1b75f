#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A robed figure with its arms spread wide, on a plinth atop a green summit.
void paintChristTheRedeemer(cairo_t* cr, const Colour& c, double lw) {
    cairo_move_to(cr, -0.5, 1.0);
    cairo_curve_to(cr, -0.3, 0.8, -0.15, 0.62, 0.0, 0.6);
    cairo_curve_to(cr, 0.15, 0.62, 0.3, 0.8, 0.5, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.25), lw);
    Paint::outlinedRect(cr, -0.07, 0.52, 0.14, 0.09, c.darker(0.2), lw);
    // Robe, widening to the feet.
    const double robe[] = {-0.05, 0.2, 0.05, 0.2, 0.08, 0.52, -0.08, 0.52};
    Paint::polygon(cr, robe, 4);
    Paint::outlined(cr, c, lw);
    // The outstretched arms: one long beam across the shoulders, hands slightly lower.
    const double arms[] = {-0.46, 0.2, 0.46, 0.2, 0.46, 0.25, 0.05, 0.27, -0.05, 0.27, -0.46, 0.25};
    Paint::polygon(cr, arms, 6);
    Paint::outlined(cr, c, lw);
    Paint::ellipse(cr, 0, 0.15, 0.04, 0.045);
    Paint::outlined(cr, c, lw);
}

}  // namespace assetkit::landmarks
