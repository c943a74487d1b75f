/*
 * Builds landmarks from simple shapes in unit space, with x from -0.5 to 0.5 and y running down
 * from 0 at the top to 1 at the ground. One switch picks the landmark, and its case lays the
 * shapes down from back to front, so later shapes hide the seams and edges of earlier ones. Small
 * helpers cover the forms that recur, such as triangles, rows of columns and curved roofs. Line
 * widths are given as multiples of lw, so fine detail keeps its proportion to the main outline at
 * any size.
 */
#include <cmath>

#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"

namespace assetkit {

namespace {
void tri(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
         const Colour& c, double lw) {
    const double p[] = {x0, y0, x1, y1, x2, y2};
    // The count is in points, not numbers: six values make 3 corners.
    Paint::polygon(cr, p, 3);
    Paint::outlined(cr, c, lw);
}

// Draws a half disc resting on the line y = by. With y pointing down, the angles from pi to 2 pi
// run over the top, and closing the path adds the flat base.
void dome(cairo_t* cr, double cx, double by, double r, const Colour& c, double lw) {
    cairo_arc(cr, cx, by, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
}

// Splits the width into n equal slots and puts a column in the middle half of each, with a quarter
// slot free on both sides. For w 0.32 and n 4 a slot is 0.08, so a column is 0.04 wide and the
// first starts 0.02 in from x.
void columns(cairo_t* cr, double x, double y, double w, double h, int n, const Colour& c,
             double lw) {
    double step = w / n;
    for (int i = 0; i < n; ++i) {
        Paint::outlinedRect(cr, x + i * step + step * 0.25, y, step * 0.5, h, c, lw * 0.6);
    }
}

// Draws one swept roof whose tips reach 0.06 past half on both sides and hang 0.02 below y, while
// the peak is 0.08 above it. The two curves mirror each other about cx, and closing the path gives
// a straight underside.
void roofTier(cairo_t* cr, double cx, double y, double half, const Colour& c, double lw) {
    cairo_move_to(cr, cx - half - 0.06, y + 0.02);
    cairo_curve_to(cr, cx - half * 0.6, y - 0.01, cx - half * 0.3, y - 0.06, cx, y - 0.08);
    cairo_curve_to(cr, cx + half * 0.3, y - 0.06, cx + half * 0.6, y - 0.01, cx + half + 0.06,
                   y + 0.02);
    cairo_close_path(cr);
    Paint::outlined(cr, c, lw);
}
}  // namespace

// Expects the context to be in unit space already, with lw in the same units. It changes the
// source and line width without saving them, so a caller that needs the old state must save and
// restore it.
void LandmarkPainter::unit2(cairo_t* cr, LandmarkKind kind, const Colour& c, double lw) {
    Colour d = c.darker(0.25);
    switch (kind) {
        case LandmarkKind::Cathedral: {
            Paint::outlinedRect(cr, -0.3, 0.45, 0.6, 0.55, c, lw);
            // s mirrors the tower about the centre: at 0.22 it covers 0.13 to 0.31, just past the
            // nave's edge at 0.3, so the nave's corner is hidden. The spire's foot at 0.23
            // overlaps the tower top at 0.22 to leave no gap.
            for (int s : {-1, 1}) {
                Paint::outlinedRect(cr, 0.22 * s - 0.09, 0.22, 0.18, 0.78, c, lw);
                tri(cr, 0.22 * s - 0.11, 0.23, 0.22 * s, 0.0, 0.22 * s + 0.11, 0.23, d, lw);
            }
            cairo_arc(cr, 0, 0.58, 0.08, 0, 2 * M_PI);
            Paint::outlined(cr, pal::sky.lighter(0.3), lw * 0.6);
            cairo_move_to(cr, -0.07, 1.0);
            cairo_line_to(cr, -0.07, 0.82);
            // The arc starts at (-0.07, 0.82), where the line ended, and stops at (0.07, 0.82), so
            // the door's sides and round top are one continuous path.
            cairo_arc(cr, 0, 0.82, 0.07, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.07, 1.0);
            Paint::outlined(cr, pal::brown, lw * 0.6);
            break;
        }
        case LandmarkKind::Opera: {
            Paint::outlinedRect(cr, -0.48, 0.82, 0.96, 0.18, pal::cream.darker(0.1), lw);
            // Each row holds a centre x, a height for the curve's control points and a size that
            // scales the width. The first sail has its foot from -0.47 to -0.155 and its tip at
            // (-0.14, 0.32). The second starts at -0.21, so it overlaps the first, and the array
            // order decides which sail is in front.
            const double sails[][3] = {{-0.32, 0.4, 0.3}, {-0.05, 0.25, 0.32}, {0.22, 0.45, 0.26}};
            for (auto& sl : sails) {
                cairo_move_to(cr, sl[0] - sl[2] * 0.5, 0.82);
                cairo_curve_to(cr, sl[0] - sl[2] * 0.4, sl[1], sl[0] + sl[2] * 0.2, sl[1] - 0.05,
                               sl[0] + sl[2] * 0.6, sl[1] - 0.08);
                cairo_curve_to(cr, sl[0] + sl[2] * 0.4, sl[1] + 0.15, sl[0] + sl[2] * 0.5, 0.7,
                               sl[0] + sl[2] * 0.55, 0.82);
                cairo_close_path(cr);
                Paint::outlined(cr, c, lw);
            }
            break;
        }
        case LandmarkKind::Needle: {
            Paint::outlinedRect(cr, -0.05, 0.3, 0.1, 0.7, c, lw);
            Paint::ellipse(cr, 0, 0.3, 0.16, 0.07);
            Paint::outlined(cr, d, lw);
            Paint::ellipse(cr, 0, 0.25, 0.12, 0.05);
            Paint::outlined(cr, c, lw);
            Paint::outlinedRect(cr, -0.02, 0.0, 0.04, 0.22, c, lw * 0.7);
            // This light is filled without an outline, so it reads as a glow on top of the discs.
            cairo_arc(cr, 0, 0.3, 0.05, 0, 2 * M_PI);
            pal::yellow.lighter(0.4).set(cr);
            cairo_fill(cr);
            break;
        }
        case LandmarkKind::ClockTower: {
            Paint::outlinedRect(cr, -0.14, 0.3, 0.28, 0.7, c, lw);
            Paint::outlinedRect(cr, -0.17, 0.18, 0.34, 0.14, d, lw);
            tri(cr, -0.17, 0.18, 0.0, -0.02, 0.17, 0.18, c.darker(0.4), lw);
            cairo_arc(cr, 0, 0.25, 0.1, 0, 2 * M_PI);
            Paint::outlined(cr, pal::cream, lw);
            // Both hands start at the centre of the face, (0, 0.25). The second move_to begins a
            // separate line, so a single stroke draws the two together.
            cairo_move_to(cr, 0, 0.25);
            cairo_line_to(cr, 0, 0.18);
            cairo_move_to(cr, 0, 0.25);
            cairo_line_to(cr, 0.05, 0.27);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw * 0.6);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                Paint::outlinedRect(cr, -0.08, 0.4 + i * 0.14, 0.16, 0.07, pal::navy.alpha(0.5),
                                    lw * 0.3);
            }
            break;
        }
        case LandmarkKind::Castle: {
            Paint::outlinedRect(cr, -0.34, 0.45, 0.68, 0.55, c, lw);
            // Battlements 0.08 wide repeat every 0.15; the last runs from 0.26 to 0.34 and ends
            // flush with the wall. They reach down to 0.46, 0.01 into the wall, to hide the joint.
            // The towers drawn next cover the first and last, which leaves three in view.
            for (int i = 0; i < 5; ++i) {
                Paint::outlinedRect(cr, -0.34 + i * 0.15, 0.4, 0.08, 0.06, c, lw * 0.6);
            }
            for (int s : {-1, 1}) {
                Paint::outlinedRect(cr, 0.34 * s - 0.1, 0.25, 0.2, 0.75, c.lighter(0.1), lw);
                tri(cr, 0.34 * s - 0.13, 0.26, 0.34 * s, 0.04, 0.34 * s + 0.13, 0.26,
                    pal::red.darker(0.1), lw);
            }
            cairo_move_to(cr, -0.09, 1.0);
            cairo_line_to(cr, -0.09, 0.78);
            cairo_arc(cr, 0, 0.78, 0.09, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.09, 1.0);
            Paint::outlined(cr, pal::brown, lw * 0.6);
            break;
        }
        // The stripes widen with the tapering body. At y 0.82 the third stripe is 0.124 to each
        // side of the centre, close to the body's 0.127 there. If the body's corners change, the
        // 0.012 and 0.013 steps must follow.
        case LandmarkKind::Lighthouse: {
            const double body[] = {-0.14, 1.0, -0.09, 0.3, 0.09, 0.3, 0.14, 1.0};
            Paint::polygon(cr, body, 4);
            Paint::outlined(cr, c, lw);
            for (int i = 0; i < 3; ++i) {
                double yy = 0.42 + i * 0.2;
                const double band[] = {-0.1 - i * 0.012, yy,        0.1 + i * 0.012,   yy,
                                       0.11 + i * 0.013, yy + 0.08, -0.11 - i * 0.013, yy + 0.08};
                Paint::polygon(cr, band, 4);
                Paint::outlined(cr, pal::red, lw * 0.5);
            }
            Paint::outlinedRect(cr, -0.08, 0.18, 0.16, 0.12, pal::yellow.lighter(0.3), lw);
            tri(cr, -0.11, 0.18, 0.0, 0.06, 0.11, 0.18, pal::red.darker(0.2), lw);
            break;
        }
        case LandmarkKind::Palace: {
            Paint::outlinedRect(cr, -0.48, 0.5, 0.96, 0.5, c, lw);
            Paint::outlinedRect(cr, -0.18, 0.35, 0.36, 0.65, c.lighter(0.1), lw);
            tri(cr, -0.2, 0.36, 0.0, 0.24, 0.2, 0.36, d, lw);
            for (int r = 0; r < 2; ++r) {
                for (int i = 0; i < 8; ++i) {
                    double x = -0.44 + i * 0.12;
                    // The windows are painted after the central block, so any that fall on it have
                    // to be left out. With a step of 0.12 the ones at -0.08 and 0.04 are skipped,
                    // while -0.32 and 0.28 are drawn.
                    if (x > -0.2 && x < 0.16) {
                        continue;
                    }
                    Paint::outlinedRect(cr, x, 0.58 + r * 0.18, 0.06, 0.1, pal::navy.alpha(0.5),
                                        lw * 0.3);
                }
            }
            columns(cr, -0.16, 0.42, 0.32, 0.58, 4, pal::cream, lw);
            break;
        }
        case LandmarkKind::Wheel: {
            // The legs come first, so that the rim, spokes and cabins lie over them.
            for (int s : {-1, 1}) {
                cairo_move_to(cr, 0, 0.5);
                cairo_line_to(cr, 0.2 * s, 1.0);
                pal::outline.set(cr);
                cairo_set_line_width(cr, lw * 1.6);
                cairo_stroke(cr);
            }
            cairo_arc(cr, 0, 0.5, 0.42, 0, 2 * M_PI);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw * 1.4);
            // The path is kept so that a thinner stroke in c can run along the same circle. Widths
            // of 1.4 and 0.7 leave a dark edge of 0.35 lw on each side.
            cairo_stroke_preserve(cr);
            c.set(cr);
            cairo_set_line_width(cr, lw * 0.7);
            cairo_stroke(cr);
            // All spokes are gathered into one path and stroked once. They are pi / 5, or 36
            // degrees, apart, and the cabins below use the same angles and radius so that each
            // sits on a spoke's end.
            for (int i = 0; i < 10; ++i) {
                double a = i * M_PI / 5;
                cairo_move_to(cr, 0, 0.5);
                cairo_line_to(cr, 0.42 * std::cos(a), 0.5 + 0.42 * std::sin(a));
            }
            c.darker(0.2).set(cr);
            cairo_set_line_width(cr, lw * 0.4);
            cairo_stroke(cr);
            for (int i = 0; i < 10; ++i) {
                double a = i * M_PI / 5;
                cairo_arc(cr, 0.42 * std::cos(a), 0.5 + 0.42 * std::sin(a), 0.045, 0, 2 * M_PI);
                // The colours alternate by index, which stays even all the way round only while
                // the number of cabins is even.
                Paint::outlined(cr, i % 2 == 0 ? pal::yellow : pal::sky, lw * 0.4);
            }
            break;
        }
        case LandmarkKind::Dome: {
            Paint::outlinedRect(cr, -0.45, 0.62, 0.9, 0.38, c, lw);
            columns(cr, -0.4, 0.66, 0.8, 0.34, 8, c.lighter(0.2), lw);
            Paint::outlinedRect(cr, -0.26, 0.48, 0.52, 0.15, c, lw);
            // The stacked parts overlap by about 0.01 to hide the joints. The dome's base at 0.49
            // sits just below the drum's top at 0.48, and its crown at 0.49 - 0.24 = 0.25 is
            // covered by the lantern, which ends at 0.26.
            dome(cr, 0, 0.49, 0.24, c.lighter(0.1), lw);
            Paint::outlinedRect(cr, -0.03, 0.14, 0.06, 0.12, c, lw * 0.6);
            cairo_arc(cr, 0, 0.12, 0.03, 0, 2 * M_PI);
            Paint::outlined(cr, pal::gold, lw * 0.5);
            break;
        }
        case LandmarkKind::Obelisk: {
            Paint::outlinedRect(cr, -0.22, 0.88, 0.44, 0.12, c.darker(0.1), lw);
            // The shaft narrows from 0.16 at the plinth to 0.1 at y 0.2, and the cap drawn next
            // has the same 0.1 base, so their sides meet.
            const double p[] = {-0.08, 0.88, -0.05, 0.2, 0.05, 0.2, 0.08, 0.88};
            Paint::polygon(cr, p, 4);
            Paint::outlined(cr, c, lw);
            tri(cr, -0.05, 0.2, 0.0, 0.1, 0.05, 0.2, c.lighter(0.2), lw);
            Paint::star(cr, 0, 0.05, 0.06, 0.025);
            Paint::outlined(cr, pal::gold, lw * 0.5);
            break;
        }
        case LandmarkKind::Pagoda: {
            // Storeys go from the ground up, each 0.2 higher and narrower than the last. The order
            // matters: storey 1 has its body from 0.58 to 0.72, which covers the peak of the roof
            // below at 0.70. Drawn the other way round, the lower roofs would cut into the bodies
            // above them.
            for (int i = 0; i < 4; ++i) {
                double y = 0.9 - i * 0.2;
                double half = 0.3 - i * 0.05;
                Paint::outlinedRect(cr, -half * 0.7, y - 0.12, half * 1.4, 0.14,
                                    pal::cream.darker(0.05), lw * 0.7);
                roofTier(cr, 0, y - 0.12, half, c, lw);
            }
            Paint::outlinedRect(cr, -0.3, 0.9, 0.6, 0.1, pal::cream.darker(0.1), lw);
            // The spire runs from 0.02 to 0.14 and so covers the top roof's peak at 0.10.
            Paint::outlinedRect(cr, -0.015, 0.02, 0.03, 0.12, pal::gold, lw * 0.4);
            break;
        }
        case LandmarkKind::Gate: {
            for (int s : {-1, 1}) {
                Paint::outlinedRect(cr, 0.3 * s - 0.05, 0.25, 0.1, 0.75, c, lw);
            }
            Paint::outlinedRect(cr, -0.42, 0.3, 0.84, 0.07, c, lw);
            // The top beam has raised ends: its underside is at 0.2 at the tips but sags to 0.23
            // in the middle. The second curve runs back from right to left so that the path
            // encloses the beam.
            cairo_move_to(cr, -0.5, 0.2);
            cairo_curve_to(cr, -0.2, 0.24, 0.2, 0.24, 0.5, 0.2);
            cairo_line_to(cr, 0.46, 0.14);
            cairo_curve_to(cr, 0.2, 0.17, -0.2, 0.17, -0.46, 0.14);
            cairo_close_path(cr);
            Paint::outlined(cr, c.darker(0.15), lw);
            // This plaque, from 0.22 to 0.32, bridges the gap between the top beam and the
            // straight one at 0.3.
            Paint::outlinedRect(cr, -0.06, 0.22, 0.12, 0.1, pal::cream, lw * 0.5);
            break;
        }
        case LandmarkKind::Temple: {
            Paint::outlinedRect(cr, -0.46, 0.88, 0.92, 0.12, c.darker(0.1), lw);
            columns(cr, -0.42, 0.42, 0.84, 0.46, 6, c, lw);
            // Drawn after the columns, the beam reaches 0.43 and hides their tops at 0.42.
            Paint::outlinedRect(cr, -0.46, 0.36, 0.92, 0.07, c, lw);
            tri(cr, -0.48, 0.36, 0.0, 0.14, 0.48, 0.36, c.lighter(0.1), lw);
            break;
        }
        case LandmarkKind::Colosseum: {
            cairo_move_to(cr, -0.48, 1.0);
            cairo_line_to(cr, -0.48, 0.38);
            cairo_curve_to(cr, -0.2, 0.3, 0.2, 0.3, 0.48, 0.22);
            cairo_line_to(cr, 0.48, 1.0);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            for (int r = 0; r < 3; ++r) {
                for (int i = 0; i < 7; ++i) {
                    double x = -0.42 + i * 0.13;
                    double y = 0.5 + r * 0.16;
                    // Starting each arch with move_to keeps it a separate shape; otherwise the arc
                    // and lines would join on to the arch before. All 21 arches collect in one
                    // path and are filled once after the loops, without outlines.
                    cairo_move_to(cr, x, y + 0.11);
                    cairo_line_to(cr, x, y + 0.04);
                    cairo_arc(cr, x + 0.04, y + 0.04, 0.04, M_PI, 2 * M_PI);
                    cairo_line_to(cr, x + 0.08, y + 0.11);
                    cairo_close_path(cr);
                }
            }
            c.darker(0.45).set(cr);
            cairo_fill(cr);
            break;
        }
        case LandmarkKind::Mountain: {
            const double m[] = {-0.5, 1.0, -0.12, 0.15, 0.05, 0.3, 0.2, 0.1, 0.5, 1.0};
            // The mountain's shape is filled with the gradient and kept for the outline.
            Paint::polygon(cr, m, 5);
            Paint::vgrad(cr, 0.1, 1.0, c.lighter(0.2), c.darker(0.2));
            cairo_fill_preserve(cr);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            // The two snow peaks, (-0.12, 0.15) and (0.2, 0.1), are the mountain's own summits, so
            // both arrays have to change together.
            const double snow[] = {-0.2, 0.33, -0.12, 0.15, 0.0,  0.27, 0.2,   0.1,
                                   0.3,  0.32, 0.18,  0.28, 0.06, 0.36, -0.08, 0.3};
            Paint::polygon(cr, snow, 8);
            pal::white.set(cr);
            cairo_fill(cr);
            cairo_move_to(cr, -0.5, 0.45);
            cairo_line_to(cr, 0.2, 0.1);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw * 0.4);
            cairo_stroke(cr);
            // The cable passes x -0.16 at y 0.28, within the cabin's 0.24 to 0.30, so the cabin
            // hangs on the line and hides that piece of it.
            Paint::roundRect(cr, -0.2, 0.24, 0.08, 0.06, 0.01);
            Paint::outlined(cr, pal::red, lw * 0.4);
            break;
        }
        case LandmarkKind::Sail: {
            cairo_move_to(cr, -0.2, 1.0);
            cairo_line_to(cr, -0.2, 0.05);
            cairo_curve_to(cr, 0.25, 0.2, 0.35, 0.6, 0.3, 1.0);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            for (int i = 1; i < 6; ++i) {
                double y = 0.1 + i * 0.15;
                cairo_move_to(cr, -0.2, y);
                cairo_line_to(cr, 0.18 + 0.1 * std::sin(i * 0.5), y);
            }
            c.darker(0.2).set(cr);
            cairo_set_line_width(cr, lw * 0.4);
            cairo_stroke(cr);
            // The mast goes last, from -0.24 to -0.18, to cover the sail's straight edge at -0.2
            // and the left ends of the lines.
            Paint::outlinedRect(cr, -0.24, 0.0, 0.06, 1.0, pal::grey, lw * 0.6);
            break;
        }
        case LandmarkKind::Wall: {
            cairo_move_to(cr, -0.5, 0.8);
            cairo_curve_to(cr, -0.2, 0.55, 0.1, 0.75, 0.5, 0.45);
            cairo_line_to(cr, 0.5, 0.62);
            cairo_curve_to(cr, 0.1, 0.9, -0.2, 0.72, -0.5, 0.97);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            for (double x : {-0.25, 0.22}) {
                // The wall climbs to the right, so the right tower stands 0.05 higher than the
                // left one.
                double y = x < 0 ? 0.6 : 0.55;
                Paint::outlinedRect(cr, x - 0.08, y - 0.18, 0.16, 0.22, c.lighter(0.1), lw);
                tri(cr, x - 0.1, y - 0.17, x, y - 0.28, x + 0.1, y - 0.17, pal::red.darker(0.2),
                    lw);
            }
            // The hill is painted last to bury the wall's foot on the left, where the wall reaches
            // down to 0.97 and the hill starts at 0.9.
            const double hill[] = {-0.5, 1.0, -0.5, 0.9, 0.0, 0.8, 0.5, 0.66, 0.5, 1.0};
            Paint::polygon(cr, hill, 5);
            Paint::outlined(cr, pal::green.darker(0.1), lw);
            break;
        }
        case LandmarkKind::Totem: {
            const Colour cols[] = {pal::red, pal::teal, pal::yellow, pal::blue};
            for (int i = 0; i < 4; ++i) {
                // Four blocks of height 0.2 start at 0.2 and so end exactly on the ground at 1.0.
                double y = 0.2 + i * 0.2;
                Paint::roundRect(cr, -0.14, y, 0.28, 0.2, 0.04);
                Paint::outlined(cr, cols[i], lw);
                for (int s : {-1, 1}) {
                    cairo_arc(cr, 0.06 * s, y + 0.08, 0.03, 0, 2 * M_PI);
                    pal::white.set(cr);
                    cairo_fill(cr);
                }
            }
            // The wings lie across the first block, from 0.2 to 0.28, and need to be drawn after
            // it. Their top edge is as wide as the beak-like triangle above, 0.28, so the two
            // shapes join.
            cairo_move_to(cr, -0.4, 0.28);
            cairo_line_to(cr, 0.4, 0.28);
            cairo_line_to(cr, 0.14, 0.2);
            cairo_line_to(cr, -0.14, 0.2);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            tri(cr, -0.14, 0.2, 0.0, 0.05, 0.14, 0.2, c.darker(0.2), lw);
            break;
        }
        // A kind without a case here draws nothing and reports no error.
        default:
            break;
    }
}

}  // namespace assetkit
