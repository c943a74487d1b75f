/*
 * Paints from the long wall upwards, with each storey drawn before the roof that covers its top
 * edge. One local lambda shapes the roofs of both side pavilions and both tiers of the hall, so a
 * change to it alters all four. The bridge and its posts come last.
 */
#include "assetkit/Paint.h"
#include "assetkit/landmarks/LandmarkArt.h"

namespace assetkit::landmarks {

// The great gate: a long crimson wall with five arched passages, topped by a hall with golden
// double eaves and a pair of side pavilions, before a white marble bridge.
void paintForbiddenCity(cairo_t* cr, const Colour& c, double lw) {
    Colour roofC = pal::yellow.mix(pal::orange, 0.35);
    Paint::outlinedRect(cr, -0.5, 0.5, 1.0, 0.4, c, lw);
    for (int i = 0; i < 5; ++i) {
        // The middle passage is wider; taking off w / 2 keeps the centres 0.18 apart whatever the
        // width.
        double w = i == 2 ? 0.1 : 0.07;
        archOpening(cr, -0.36 + i * 0.18 - w / 2, 0.7, w, 0.2, pal::outline.lighter(0.2), lw * 0.5);
    }
    Paint::outlinedRect(cr, -0.5, 0.46, 1.0, 0.05, pal::white.darker(0.1), lw * 0.6);
    // Here y is the eave line and rise the height of the ridge above it. For example, roof(0,
    // 0.34, 0.3, 0.08) puts the ridge at 0.26, exactly where the upper storey's wall ends, and
    // lifts the eave tips to 0.316. The underside sits 0.01 below y to cover the joint with the
    // wall.
    auto roof = [&](double cx, double y, double half, double rise) {
        cairo_move_to(cr, cx - half - 0.04, y - rise * 0.3);
        cairo_curve_to(cr, cx - half * 0.8, y, cx - half * 0.6, y - rise, cx - half * 0.35,
                       y - rise);
        cairo_line_to(cr, cx + half * 0.35, y - rise);
        cairo_curve_to(cr, cx + half * 0.6, y - rise, cx + half * 0.8, y, cx + half + 0.04,
                       y - rise * 0.3);
        cairo_line_to(cr, cx + half, y + 0.01);
        cairo_line_to(cr, cx - half, y + 0.01);
        cairo_close_path(cr);
        Paint::outlined(cr, roofC, lw);
    };
    for (double x : {-0.38, 0.38}) {
        Paint::outlinedRect(cr, x - 0.08, 0.38, 0.16, 0.09, c.darker(0.1), lw * 0.7);
        roof(x, 0.38, 0.1, 0.08);
    }
    Paint::outlinedRect(cr, -0.24, 0.34, 0.48, 0.13, c.darker(0.1), lw);
    for (int i = 0; i < 7; ++i) {
        Paint::outlinedRect(cr, -0.22 + i * 0.065, 0.36, 0.03, 0.1, c.darker(0.35), lw * 0.3);
    }
    roof(0, 0.34, 0.3, 0.08);
    Paint::outlinedRect(cr, -0.18, 0.2, 0.36, 0.06, c.darker(0.1), lw * 0.7);
    roof(0, 0.2, 0.24, 0.1);
    Paint::outlinedRect(cr, -0.5, 0.9, 1.0, 0.1, pal::white.darker(0.05), lw);
    for (double x = -0.46; x < 0.5; x += 0.06) {
        Paint::outlinedRect(cr, x, 0.87, 0.015, 0.04, pal::white, lw * 0.3);
    }
}

}  // namespace assetkit::landmarks
