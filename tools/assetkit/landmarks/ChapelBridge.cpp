#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A wooden footbridge under a long roof, crossing the water at a slant, with its stone
// water tower.
void paintChapelBridge(cairo_t* cr, const Colour& c, double lw) {
    water(cr, 0.7);
    Colour wood = c.mix(pal::wood, 0.6);
    const double deck[] = {-0.5, 0.62, 0.5, 0.52, 0.5, 0.6, -0.5, 0.7};
    Paint::polygon(cr, deck, 4);
    Paint::outlined(cr, wood, lw);
    for (int i = 0; i < 6; ++i) {
        double px = -0.45 + i * 0.18;
        Paint::outlinedRect(cr, px, 0.66 - i * 0.018, 0.025, 0.3, wood.darker(0.3), lw * 0.6);
    }
    const double roof[] = {-0.5, 0.5, 0.5, 0.4, 0.5, 0.48, -0.5, 0.58};
    Paint::polygon(cr, roof, 4);
    Paint::outlined(cr, pal::red.darker(0.25), lw);
    for (int i = 0; i < 8; ++i) {
        double x = -0.45 + i * 0.125;
        const double box[] = {x,        0.63 - i * 0.0125, x + 0.06, 0.627 - i * 0.0125,
                              x + 0.06, 0.66 - i * 0.0125, x,        0.663 - i * 0.0125};
        Paint::polygon(cr, box, 4);
        Paint::outlined(cr, pal::pink, lw * 0.4);
    }
    // The octagonal tower standing in the water.
    Paint::outlinedRect(cr, 0.12, 0.22, 0.16, 0.6, c.mix(pal::grey, 0.4), lw);
    tri(cr, 0.1, 0.23, 0.2, 0.02, 0.3, 0.23, pal::red.darker(0.3), lw);
    for (double wy : {0.32, 0.46}) {
        Paint::outlinedRect(cr, 0.18, wy, 0.04, 0.06, pal::outline, lw * 0.5);
    }
}

}  // namespace assetkit::landmarks
