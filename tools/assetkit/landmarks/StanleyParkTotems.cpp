#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

namespace {

// One carved face of a pole: brows, round eyes and a beak or a grin.
void face(cairo_t* cr, double cx, double y, double half, double h, const Colour& c, bool beak,
          double lw) {
    Paint::outlinedRect(cr, cx - half, y, 2 * half, h, c, lw * 0.7);
    for (int s : {-1, 1}) {
        Paint::ellipse(cr, cx + s * half * 0.45, y + h * 0.35, half * 0.28, h * 0.16);
        Paint::outlined(cr, pal::white, lw * 0.4);
        Paint::ellipse(cr, cx + s * half * 0.45, y + h * 0.35, half * 0.12, h * 0.08);
        pal::outline.set(cr);
        cairo_fill(cr);
    }
    if (beak) {
        tri(cr, cx - half * 0.2, y + h * 0.5, cx, y + h * 0.95, cx + half * 0.2, y + h * 0.5,
            pal::yellow, lw * 0.4);
    } else {
        Paint::outlinedRect(cr, cx - half * 0.5, y + h * 0.7, half, h * 0.12, pal::red, lw * 0.4);
    }
}

}  // namespace

// Three carved cedar poles of different heights before the park's evergreens, their stacked
// faces painted red, black and turquoise, a thunderbird with spread wings atop the tallest.
void paintStanleyParkTotems(cairo_t* cr, const Colour& c, double lw) {
    for (int i = 0; i < 5; ++i) {
        double x = -0.44 + i * 0.22;
        tri(cr, x - 0.12, 0.9, x, 0.3 + (i % 2) * 0.1, x + 0.12, 0.9, pal::green.darker(0.3), lw);
    }
    const Colour paints[] = {c, pal::teal, pal::wood, pal::navy.lighter(0.3)};
    const double poles[][3] = {{-0.28, 0.36, 0.09}, {0.0, 0.16, 0.11}, {0.28, 0.44, 0.08}};
    for (int p = 0; p < 3; ++p) {
        double cx = poles[p][0], top = poles[p][1], half = poles[p][2];
        int n = static_cast<int>((0.96 - top) / 0.16);
        double h = (0.96 - top) / n;
        for (int k = 0; k < n; ++k) {
            face(cr, cx, top + k * h, half, h, paints[(p + k) % 4], (p + k) % 2 == 0, lw);
        }
    }
    // The thunderbird: wings out, head to one side, beak hooked.
    cairo_move_to(cr, -0.24, 0.1);
    cairo_curve_to(cr, -0.14, 0.04, -0.06, 0.1, 0.0, 0.16);
    cairo_curve_to(cr, 0.06, 0.1, 0.14, 0.04, 0.24, 0.1);
    cairo_line_to(cr, 0.2, 0.16);
    cairo_line_to(cr, 0.0, 0.2);
    cairo_line_to(cr, -0.2, 0.16);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
    Paint::ellipse(cr, 0.0, 0.07, 0.04, 0.04);
    Paint::outlined(cr, pal::teal, lw * 0.6);
    tri(cr, 0.03, 0.06, 0.09, 0.08, 0.03, 0.1, pal::yellow, lw * 0.4);
    Paint::outlinedRect(cr, -0.5, 0.96, 1.0, 0.04, pal::green.darker(0.1), lw * 0.6);
}

}  // namespace assetkit::landmarks
