/*
 * Looks up the landmark's kind in CityCatalog and has LandmarkPainter draw it in the box, then
 * with detail hangs seven flags over it.
 */
#include <cmath>

#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/things/ThingArt.h"

namespace assetkit::things {

void paintLandmark(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    LandmarkPainter::draw(cr, CityCatalog::landmark(o.landmark).kind, x, y, w, h, c, 3);
    if (detail) {
        // Festive bunting strung across the monument's foot.
        double by = y + h * 0.8;
        cairo_move_to(cr, x + w * 0.05, by);
        cairo_curve_to(cr, x + w * 0.35, by + 14, x + w * 0.65, by + 14, x + w * 0.95, by);
        pal::outline.set(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const Colour flags[] = {pal::red, pal::yellow, pal::blue, pal::green};
        for (int i = 0; i < 7; ++i) {
            // The sine approximates the cord's sag: the drop is about 3.9 at the first flag, 10 at
            // the fourth and 2.2 at the last.
            double fx = x + w * (0.1 + 0.12 * i), fy = by + 10 * std::sin(0.4 + i * 0.42);
            const double f[] = {fx - 7, fy, fx + 7, fy, fx, fy + 16};
            Paint::polygon(cr, f, 3);
            // The four colours repeat, so the fifth flag is red again.
            Paint::outlined(cr, flags[i % 4], kOutline * 0.6);
        }
    }
}

}  // namespace assetkit::things
