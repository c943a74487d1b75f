/*
 * Draws an opera house front, wings first, then the taller centre bay with its roof, window,
 * columns and doors. The wings' inner edges and the bay's sides meet at x = 0.22 on either side,
 * so changing one width means changing the other.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A cream-yellow French colonial theatre: a tall arched centre bay with paired columns, a
// rounded grey roof and a balustrade, between lower wings with shuttered windows.
void paintHanoiOpera(cairo_t* cr, const Colour& c, double lw) {
    Colour trim = pal::white.darker(0.05);
    for (int s : {-1, 1}) {
        Paint::outlinedRect(cr, 0.36 * s - 0.14, 0.5, 0.28, 0.5, c, lw);
        Paint::outlinedRect(cr, 0.36 * s - 0.15, 0.46, 0.3, 0.05, trim, lw * 0.7);
        for (int i = 0; i < 2; ++i) {
            double x = 0.36 * s - 0.1 + i * 0.12;
            archOpening(cr, x, 0.58, 0.07, 0.14, pal::green.darker(0.2), lw * 0.5);
            archOpening(cr, x, 0.78, 0.07, 0.16, pal::green.darker(0.2), lw * 0.5);
        }
    }
    Paint::outlinedRect(cr, -0.22, 0.32, 0.44, 0.68, c.lighter(0.1), lw);
    // The roof starts at 0.33, just inside the bay's top edge at 0.32, to hide the join. Its crown
    // is at 0.25 * 0.33 + 0.75 * 0.16, about 0.20, which is where the finial's foot stands.
    cairo_move_to(cr, -0.2, 0.33);
    cairo_curve_to(cr, -0.18, 0.16, 0.18, 0.16, 0.2, 0.33);
    cairo_close_path(cr);
    Paint::outlined(cr, pal::grey.lighter(0.1), lw);
    Paint::outlinedRect(cr, -0.015, 0.14, 0.03, 0.06, pal::grey, lw * 0.5);
    archOpening(cr, -0.1, 0.38, 0.2, 0.32, pal::sky.lighter(0.2), lw * 0.7);
    for (int s : {-1, 1}) {
        for (double k : {0.14, 0.18}) {
            Paint::outlinedRect(cr, k * s - 0.012, 0.36, 0.024, 0.4, trim, lw * 0.5);
        }
    }
    // Drawn after the columns so that it covers their feet, which end at 0.76.
    Paint::outlinedRect(cr, -0.22, 0.72, 0.44, 0.04, trim, lw * 0.6);
    for (int i = 0; i < 3; ++i) {
        archOpening(cr, -0.16 + i * 0.12, 0.8, 0.08, 0.2, pal::brown, lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.5, 0.96, 1.0, 0.04, trim.darker(0.1), lw * 0.6);
}

}  // namespace assetkit::landmarks
