#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// A long flat pale front behind black and gold railings, a shallow pediment on columns over the
// centre with the flag flying above, and the gilded memorial statue standing before it.
void paintBuckinghamPalace(cairo_t* cr, const Colour& c, double lw) {
    Paint::outlinedRect(cr, -0.5, 0.34, 1.0, 0.48, c, lw);
    Paint::outlinedRect(cr, -0.5, 0.3, 1.0, 0.05, c.darker(0.12), lw * 0.7);
    windows(cr, -0.48, 0.38, 0.3, 0.4, 4, 3, pal::navy.alpha(0.45));
    windows(cr, 0.18, 0.38, 0.3, 0.4, 4, 3, pal::navy.alpha(0.45));
    tri(cr, -0.18, 0.31, 0.0, 0.22, 0.18, 0.31, c.darker(0.05), lw);
    columns(cr, -0.16, 0.36, 0.32, 0.34, 6, c.lighter(0.15), lw);
    cairo_move_to(cr, 0, 0.22);
    cairo_line_to(cr, 0, 0.04);
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, 0, 0.04, 0.12, 0.07, pal::red, lw * 0.4);
    Paint::outlinedRect(cr, 0, 0.065, 0.12, 0.02, pal::white, lw * 0.2);
    Paint::outlinedRect(cr, 0.05, 0.04, 0.02, 0.07, pal::white, lw * 0.2);
    for (double x = -0.48; x <= 0.48; x += 0.04) {
        cairo_move_to(cr, x, 0.82);
        cairo_line_to(cr, x, 0.92);
    }
    pal::outline.set(cr);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
    Paint::outlinedRect(cr, -0.5, 0.82, 1.0, 0.02, pal::gold, lw * 0.4);
    // The memorial: a white stepped plinth with a gold winged figure on top.
    Paint::outlinedRect(cr, -0.16, 0.9, 0.32, 0.1, pal::white.darker(0.05), lw);
    Paint::outlinedRect(cr, -0.08, 0.66, 0.16, 0.25, pal::white, lw);
    Paint::outlinedRect(cr, -0.03, 0.58, 0.06, 0.08, pal::gold, lw * 0.6);
    for (int s : {-1, 1}) {
        tri(cr, 0.0, 0.56, 0.09 * s, 0.5, 0.03 * s, 0.6, pal::gold, lw * 0.5);
    }
    Paint::ellipse(cr, 0, 0.55, 0.02, 0.02);
    Paint::outlined(cr, pal::gold, lw * 0.4);
}

}  // namespace assetkit::landmarks
