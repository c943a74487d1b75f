#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A green suspension bridge seen from the shore, springing from a forested headland on one
// side to a long curving viaduct on the other.
void paintLionsGateBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.72);
    cairo_move_to(cr, -0.5, 1.0);
    cairo_line_to(cr, -0.5, 0.42);
    cairo_curve_to(cr, -0.38, 0.34, -0.22, 0.4, -0.14, 0.62);
    cairo_line_to(cr, -0.1, 1.0);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::green.darker(0.35), lw);
    for (int i = 0; i < 5; ++i) {
        double x = -0.46 + i * 0.07, y = 0.45 + (i % 2) * 0.03;
        tri(cr, x - 0.04, y + 0.1, x, y - 0.04, x + 0.04, y + 0.1, pal::green.darker(0.1),
            lw * 0.5);
    }
    cable(cr, -0.06, 0.22, 0.34, 0.22, 0.12, 0.5, 0.04, c, lw);
    cable(cr, 0.34, 0.22, 0.5, 0.44, 0.02, 0.5, 0.04, c, lw);
    cable(cr, -0.06, 0.22, -0.2, 0.48, 0.01, 0.5, 0.04, c, lw);
    Paint::outlinedRect(cr, -0.2, 0.48, 0.7, 0.04, c.darker(0.2), lw);
    for (double tx : {-0.06, 0.34}) {
        Paint::outlinedRect(cr, tx - 0.035, 0.2, 0.07, 0.54, c, lw);
        Paint::outlinedRect(cr, tx - 0.045, 0.3, 0.09, 0.03, c.darker(0.2), lw * 0.6);
    }
    // A pier of the viaduct that carries the road on to the north shore.
    Paint::outlinedRect(cr, 0.425, 0.52, 0.03, 0.22, pal::grey, lw * 0.6);
}

}  // namespace assetkit::landmarks
