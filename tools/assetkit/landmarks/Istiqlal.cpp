#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A square white prayer hall under a huge plain steel dome, a single tall slender minaret
// beside it, and arcades of square openings along the terraces.
void paintIstiqlal(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.78, 0.86, 0.22, c.darker(0.05), lw);
    windows(cr, -0.48, 0.8, 0.82, 0.18, 10, 2, pal::navy.alpha(0.4));
    Paint::outlinedRect(cr, -0.38, 0.5, 0.62, 0.3, c, lw);
    for (int i = 0; i < 6; ++i) {
        Paint::outlinedRect(cr, -0.35 + i * 0.1, 0.56, 0.06, 0.2, pal::navy.alpha(0.5), lw * 0.4);
    }
    dome(cr, -0.07, 0.51, 0.3, pal::grey.lighter(0.45), lw);
    cairo_move_to(cr, -0.07, 0.21);
    cairo_line_to(cr, -0.07, 0.12);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    Paint::star(cr, -0.07, 0.1, 0.03, 0.012);
    Paint::outlined(cr, pal::gold, lw * 0.3);
    // The minaret.
    Paint::outlinedRect(cr, 0.36, 0.1, 0.06, 0.9, c, lw);
    for (double y : {0.3, 0.5, 0.7}) {
        Paint::outlinedRect(cr, 0.35, y, 0.08, 0.02, c.darker(0.15), lw * 0.4);
    }
    Paint::outlinedRect(cr, 0.34, 0.08, 0.1, 0.04, c.darker(0.1), lw * 0.6);
    tri(cr, 0.37, 0.08, 0.39, -0.02, 0.41, 0.08, pal::grey, lw * 0.5);
}

}  // namespace assetkit::landmarks
