#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A very long pale limestone front: rows of arched windows, a carved portal with pinnacles, and
// a square tower with a small dome at one end.
void paintJeronimos(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.58, 0.78, 0.42, c, lw);
    for (int i = 0; i < 7; ++i) {
        double x = -0.46 + i * 0.11;
        archOpening(cr, x, 0.64, 0.05, 0.1, c.darker(0.4), lw * 0.4);
        archOpening(cr, x, 0.8, 0.05, 0.12, c.darker(0.4), lw * 0.4);
    }
    Paint::outlinedRect(cr, -0.5, 0.55, 0.78, 0.04, c.darker(0.15), lw * 0.6);
    for (int i = 0; i < 10; ++i) {
        tri(cr, -0.49 + i * 0.078, 0.56, -0.475 + i * 0.078, 0.5, -0.46 + i * 0.078, 0.56,
            c.darker(0.1), lw * 0.3);
    }
    Paint::outlinedRect(cr, -0.14, 0.46, 0.14, 0.54, c.lighter(0.1), lw);
    for (int s : {-1, 1}) {
        tri(cr, -0.07 + 0.07 * s - 0.015, 0.46, -0.07 + 0.07 * s, 0.34, -0.07 + 0.07 * s + 0.015,
            0.46, c.darker(0.1), lw * 0.5);
    }
    archOpening(cr, -0.11, 0.74, 0.08, 0.26, pal::brown, lw * 0.5);
    Paint::outlinedRect(cr, 0.28, 0.24, 0.2, 0.76, c, lw);
    for (double y : {0.36, 0.56, 0.76}) {
        archOpening(cr, 0.35, y, 0.06, 0.12, c.darker(0.4), lw * 0.4);
    }
    Paint::outlinedRect(cr, 0.27, 0.22, 0.22, 0.04, c.darker(0.15), lw * 0.6);
    dome(cr, 0.38, 0.23, 0.08, c.darker(0.05), lw);
    Paint::outlinedRect(cr, 0.37, 0.08, 0.02, 0.08, c.darker(0.2), lw * 0.4);
}

}  // namespace assetkit::landmarks
