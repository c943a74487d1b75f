#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A Gothic revival mansion of warm stone: a tall square battlemented tower, a round tower under a
// green conical cap and a long many-windowed house between them.
void paintCasaLoma(cairo_t* cr, const Colour& c, double lw) {
    Colour cap = pal::teal.mix(pal::grey, 0.5);
    Paint::outlinedRect(cr, -0.36, 0.5, 0.72, 0.5, c, lw);
    for (int i = 0; i < 5; ++i) {
        tri(cr, -0.32 + i * 0.14, 0.51, -0.28 + i * 0.14, 0.42, -0.24 + i * 0.14, 0.51,
            c.darker(0.15), lw * 0.6);
    }
    windows(cr, -0.2, 0.56, 0.44, 0.4, 4, 3, pal::navy.alpha(0.5));
    // The square tower with its crenellations.
    Paint::outlinedRect(cr, -0.48, 0.12, 0.22, 0.88, c, lw);
    for (int i = 0; i < 4; ++i) {
        Paint::outlinedRect(cr, -0.49 + i * 0.065, 0.07, 0.045, 0.06, c, lw * 0.6);
    }
    for (double y : {0.22, 0.42, 0.62}) {
        archOpening(cr, -0.4, y, 0.06, 0.12, pal::navy.alpha(0.5), lw * 0.4);
    }
    // The round tower and its cap.
    Paint::outlinedRect(cr, 0.26, 0.32, 0.18, 0.68, c.lighter(0.08), lw);
    const double roof[] = {0.23, 0.33, 0.35, 0.08, 0.47, 0.33};
    Paint::polygon(cr, roof, 3);
    Paint::outlined(cr, cap, lw);
    for (double y : {0.42, 0.62}) {
        archOpening(cr, 0.32, y, 0.06, 0.12, pal::navy.alpha(0.5), lw * 0.4);
    }
    tri(cr, 0.1, 0.51, 0.17, 0.3, 0.24, 0.51, cap, lw * 0.7);
    archOpening(cr, -0.06, 0.8, 0.12, 0.2, pal::brown, lw * 0.6);
}

}  // namespace assetkit::landmarks
