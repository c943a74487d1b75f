#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A Renaissance revival front: an open loggia of five arches over a ground floor of arcades,
// under a tall green copper roof with equestrian statues at its corners.
void paintStateOpera(cairo_t* cr, const Colour& c, double lw) {
    const double roof[] = {-0.4, 0.4, -0.3, 0.16, 0.3, 0.16, 0.4, 0.4};
    Paint::polygon(cr, roof, 4);
    Paint::outlined(cr, pal::teal.mix(pal::green, 0.4).lighter(0.2), lw);
    Paint::outlinedRect(cr, -0.5, 0.5, 1.0, 0.5, c, lw);
    Paint::outlinedRect(cr, -0.3, 0.38, 0.6, 0.62, c.lighter(0.1), lw);
    for (int i = 0; i < 5; ++i) {
        double x = -0.27 + i * 0.11;
        archOpening(cr, x, 0.44, 0.08, 0.18, pal::navy.alpha(0.55), lw * 0.5);
        archOpening(cr, x, 0.78, 0.08, 0.22, c.darker(0.4), lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.32, 0.64, 0.64, 0.04, c.darker(0.15), lw * 0.6);
    for (int s : {-1, 1}) {
        windows(cr, 0.4 * s - 0.09, 0.56, 0.18, 0.38, 2, 3, pal::navy.alpha(0.45));
        Paint::outlinedRect(cr, 0.3 * s - 0.025, 0.3, 0.05, 0.08, c.darker(0.2), lw * 0.5);
        const double horse[] = {0.3 * s - 0.05, 0.3,  0.3 * s + 0.05, 0.3, 0.3 * s + 0.04, 0.24,
                                0.3 * s - 0.02, 0.22, 0.3 * s - 0.05, 0.26};
        Paint::polygon(cr, horse, 5);
        Paint::outlined(cr, pal::teal.darker(0.2), lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.5, 0.48, 1.0, 0.03, c.darker(0.2), lw * 0.6);
}

}  // namespace assetkit::landmarks
