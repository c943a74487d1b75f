/*
 * Lays down a broad body, then five spires over its top edge, then three doorways. The spires come
 * from a table of centre, tip height and half-width, and each is finished with its openings and
 * gold ball before the next begins.
 */
#include <cmath>

#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A basilica crowned by a cluster of tall, tapering, honeycombed spires.
void paintSagradaFamilia(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.42, 0.62, 0.84, 0.38, c.darker(0.1), lw);
    const double spires[][3] = {{-0.33, 0.2, 0.07},
                                {-0.17, 0.06, 0.08},
                                {0.0, -0.02, 0.09},
                                {0.17, 0.06, 0.08},
                                {0.33, 0.2, 0.07}};
    for (const auto& s : spires) {
        double cx = s[0], top = s[1], half = s[2];
        cairo_move_to(cr, cx - half, 0.64);
        cairo_curve_to(cr, cx - half, 0.4, cx - half * 0.5, top + 0.1, cx, top);
        cairo_curve_to(cr, cx + half * 0.5, top + 0.1, cx + half, 0.4, cx + half, 0.64);
        cairo_close_path(cr);
        Paint::outlined(cr, c, lw);
        // Slots start 0.12 under the tip, where the spire is wide enough. The middle one, tip at
        // -0.02, gets eight, from 0.10 to 0.59.
        for (double y = top + 0.12; y < 0.6; y += 0.07) {
            cairo_rectangle(cr, cx - half * 0.3, y, half * 0.6, 0.025);
        }
        c.darker(0.35).set(cr);
        cairo_fill(cr);
        cairo_arc(cr, cx, top, 0.018, 0, 2 * M_PI);
        Paint::outlined(cr, pal::gold, lw * 0.5);
    }
    for (int i = 0; i < 3; ++i) {
        // The radius is half the width, which makes the top a full semicircle.
        Paint::roundRect(cr, -0.26 + i * 0.2, 0.74, 0.12, 0.26, 0.06);
        Paint::outlined(cr, c.darker(0.45), lw);
    }
}

}  // namespace assetkit::landmarks
