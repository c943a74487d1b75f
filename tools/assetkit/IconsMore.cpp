/*
 * Paints icons in a unit square centred on the origin, where lengths are fractions of the icon's
 * side and y grows downwards, so the context must already be moved and scaled to the target. One
 * switch picks the icon and builds it from back to front: a later shape may cover part of an
 * earlier one, so the order of the steps matters. Cairo's current path, source colour and line
 * width carry over from step to step, and several cases lean on that. The tint reaches only some
 * icons; the others keep fixed colours.
 */
#include <cmath>

#include "assetkit/FontBook.h"
#include "assetkit/Icons.h"
#include "assetkit/Paint.h"

namespace assetkit {

namespace {
// Outline width as a fraction of the icon's side: an icon drawn at side 100 gets an outline of 7.
constexpr double kW = 0.07;
const Colour kLine = pal::outline;

// The size is in the same unit space as the shapes, so 0.62 asks for a text size of 62% of the
// icon's side. The 0.02 sets the text slightly lower.
void letter(cairo_t* cr, const char* text, double size, const Colour& fill) {
    TextStyle st;
    st.face = Face::Sans;
    st.size = size;
    st.fill = fill;
    FontBook::get().draw(cr, text, 0, 0.02, st);
}
}  // namespace

// Sources and line widths set here stay on the context afterwards, so a caller that needs its own
// back must save and restore around the call.
void Icons::drawUnit2(cairo_t* cr, Icon icon, const Colour& tint) {
    switch (icon) {
        case Icon::Gift: {
            Paint::roundRect(cr, -0.38, -0.08, 0.76, 0.52, 0.06);
            Paint::fillStroke(cr, pal::red, kLine, kW);
            // The lid ends at -0.04 and the box starts at -0.08, so the lid overlaps it and leaves
            // no gap.
            Paint::roundRect(cr, -0.44, -0.24, 0.88, 0.2, 0.05);
            Paint::fillStroke(cr, pal::red.lighter(0.15), kLine, kW);
            // The ribbon runs from -0.24 to 0.44, the top of the lid to the bottom of the box, so
            // it has to be drawn after both.
            cairo_rectangle(cr, -0.07, -0.24, 0.14, 0.68);
            Paint::fillStroke(cr, pal::yellow, kLine, kW * 0.7);
            for (int s : {-1, 1}) {
                Paint::ellipse(cr, 0.16 * s, -0.33, 0.16, 0.09);
                Paint::fillStroke(cr, pal::yellow, kLine, kW * 0.8);
            }
            break;
        }
        case Icon::Trophy: {
            cairo_move_to(cr, -0.3, -0.38);
            cairo_line_to(cr, 0.3, -0.38);
            // The two curves mirror each other and meet at (0, 0.12), the bottom of the cup. The
            // stem and the base each start 0.02 above the end of the part before, which hides the
            // seams.
            cairo_curve_to(cr, 0.3, 0.0, 0.15, 0.12, 0.0, 0.12);
            cairo_curve_to(cr, -0.15, 0.12, -0.3, 0.0, -0.3, -0.38);
            cairo_close_path(cr);
            Paint::fillStroke(cr, pal::gold, kLine, kW);
            Paint::roundRect(cr, -0.07, 0.1, 0.14, 0.18, 0.02);
            Paint::fillStroke(cr, pal::gold.darker(0.15), kLine, kW);
            Paint::roundRect(cr, -0.24, 0.26, 0.48, 0.14, 0.04);
            Paint::fillStroke(cr, pal::brown, kLine, kW);
            Paint::star(cr, 0, -0.16, 0.12, 0.05);
            pal::white.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Video: {
            Paint::roundRect(cr, -0.44, -0.32, 0.88, 0.6, 0.1);
            Paint::fillStroke(cr, Colour::hex(0x3B3B4F), kLine, kW);
            Paint::roundRect(cr, -0.36, -0.25, 0.72, 0.46, 0.06);
            // The gradient's ends match the screen's top and bottom: -0.25 + 0.46 = 0.21.
            Paint::vgrad(cr, -0.25, 0.21, pal::sky.lighter(0.3), pal::blue);
            cairo_fill(cr);
            const double tri[] = {-0.1, -0.15, 0.16, -0.02, -0.1, 0.11};
            Paint::polygon(cr, tri, 3);
            pal::white.set(cr);
            cairo_fill(cr);
            // Both legs go into one path and are stroked together. No width is set here, so they
            // take whatever line width the context has at this point.
            cairo_move_to(cr, -0.15, 0.3);
            cairo_line_to(cr, -0.22, 0.44);
            cairo_move_to(cr, 0.15, 0.3);
            cairo_line_to(cr, 0.22, 0.44);
            kLine.set(cr);
            cairo_stroke(cr);
            break;
        }
        case Icon::Dollar:
        case Icon::Won: {
            cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::green, kLine, kW);
            // The two currencies share the green coin and differ only in the letter.
            letter(cr, icon == Icon::Dollar ? "$" : "W", 0.62, pal::white);
            break;
        }
        case Icon::Facebook: {
            Paint::roundRect(cr, -0.42, -0.42, 0.84, 0.84, 0.18);
            Paint::fillStroke(cr, Colour::hex(0x1877F2), pal::white, kW * 0.6);
            letter(cr, "f", 0.8, pal::white);
            break;
        }
        case Icon::Apple: {
            // The two circles overlap between x = -0.14 and 0.14. They run in the same direction,
            // so Cairo's default winding rule fills them as one body.
            cairo_arc(cr, -0.12, 0.06, 0.26, 0, 2 * M_PI);
            cairo_arc(cr, 0.12, 0.06, 0.26, 0, 2 * M_PI);
            tint.set(cr);
            cairo_fill(cr);
            Paint::ellipse(cr, 0.08, -0.32, 0.08, 0.14);
            // Filling cleared the path but not the source, so the leaf is painted in the tint as
            // well.
            cairo_fill(cr);
            break;
        }
        case Icon::Star:
            Paint::star(cr, 0, 0.04, 0.46, 0.2);
            Paint::fillStroke(cr, tint, kLine, kW);
            // A smaller star, shifted up and left at 40% white, serves as a highlight.
            Paint::star(cr, -0.04, -0.02, 0.2, 0.09);
            pal::white.alpha(0.4).set(cr);
            cairo_fill(cr);
            break;
        case Icon::Infinity: {
            // The same curve is stroked twice, 0.2 wide in the outline colour and then 0.1 wide in
            // pink, which leaves a dark rim of 0.05 on either side.
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                for (int i = 0; i <= 64; ++i) {
                    double t = i * 2 * M_PI / 64;
                    // A parametric figure of eight. At t = 0 the point is (0.42, 0), at a quarter
                    // turn it passes through the centre, and at i = 8 it is about (0.2, 0.14).
                    // Step 64 returns to the start, so the loop joins up.
                    double d = 1 + std::sin(t) * std::sin(t);
                    double x = 0.42 * std::cos(t) / d, y = 0.42 * std::sin(t) * std::cos(t) / d;
                    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
                }
                (pass == 0 ? kLine : pal::pink).set(cr);
                cairo_set_line_width(cr, pass == 0 ? 0.2 : 0.1);
                cairo_stroke(cr);
            }
            break;
        }
        case Icon::Retry:
        case Icon::Swap: {
            for (int pass = 0; pass < 2; ++pass) {
                // With y downwards, angles grow clockwise: the arc starts just above the
                // right-hand side, sweeps about 287 degrees and stops at the top. The arrowhead
                // sits in the remaining gap and points onwards. The wide and narrow strokes leave
                // an outline of about 0.055 on either side.
                cairo_arc(cr, 0, 0, 0.28, -0.3, 1.5 * M_PI);
                (pass == 0 ? kLine : tint).set(cr);
                cairo_set_line_width(cr, pass == 0 ? 0.22 : 0.11);
                cairo_stroke(cr);
            }
            const double head[] = {0.12, -0.44, 0.42, -0.24, 0.12, -0.05};
            Paint::polygon(cr, head, 3);
            Paint::fillStroke(cr, tint, kLine, kW);
            break;
        }
        case Icon::Wifi: {
            for (int i = 3; i >= 1; --i) {
                // The arcs share the centre (0, 0.3) with radii 0.6, 0.4 and 0.2, and each spans
                // about 101 degrees facing upwards.
                cairo_arc(cr, 0, 0.3, 0.2 * i, -M_PI * 0.78, -M_PI * 0.22);
                kLine.set(cr);
                cairo_set_line_width(cr, 0.16);
                // Preserving the path lets the narrower tint stroke follow the same arc.
                cairo_stroke_preserve(cr);
                tint.set(cr);
                cairo_set_line_width(cr, 0.08);
                cairo_stroke(cr);
            }
            cairo_arc(cr, 0, 0.3, 0.08, 0, 2 * M_PI);
            Paint::fillStroke(cr, tint, kLine, kW);
            break;
        }
        case Icon::Download: {
            // Cairo joins successive arcs with straight lines, so these three form one cloud
            // outline. The first begins and the last ends at y = 0.2, which makes the closing edge
            // a flat base.
            cairo_arc(cr, -0.18, 0.0, 0.2, M_PI * 0.5, M_PI * 1.5);
            cairo_arc(cr, 0.02, -0.14, 0.24, M_PI, 2 * M_PI);
            // The end angle is smaller than the start, so Cairo adds a full turn to it and the arc
            // bulges to the right.
            cairo_arc(cr, 0.24, 0.04, 0.16, M_PI * 1.5, M_PI * 0.5);
            cairo_close_path(cr);
            Paint::fillStroke(cr, pal::white, kLine, kW);
            const double arrow[] = {-0.08, -0.06, 0.08, -0.06, 0.08, 0.22,  0.2,
                                    0.22,  0.0,   0.44, -0.2,  0.22, -0.08, 0.22};
            Paint::polygon(cr, arrow, 7);
            Paint::fillStroke(cr, tint, kLine, kW);
            break;
        }
        case Icon::Globe: {
            cairo_arc(cr, 0, 0, 0.42, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::sky, kLine, kW);
            Paint::ellipse(cr, 0, 0, 0.18, 0.42);
            // move_to starts a new subpath, so the meridian and the equator are drawn by one
            // stroke.
            cairo_move_to(cr, -0.42, 0);
            cairo_line_to(cr, 0.42, 0);
            pal::white.set(cr);
            cairo_set_line_width(cr, 0.05);
            cairo_stroke(cr);
            break;
        }
        case Icon::Mail: {
            Paint::roundRect(cr, -0.42, -0.28, 0.84, 0.56, 0.08);
            Paint::fillStroke(cr, pal::white, kLine, kW);
            cairo_move_to(cr, -0.4, -0.24);
            cairo_line_to(cr, 0, 0.06);
            cairo_line_to(cr, 0.4, -0.24);
            kLine.set(cr);
            // The flap sets no width of its own and uses the one already on the context.
            cairo_stroke(cr);
            break;
        }
        case Icon::Invite: {
            for (int s : {-1, 1}) {
                double x = 0.18 * s;
                cairo_arc(cr, x, -0.16, 0.15, 0, 2 * M_PI);
                Paint::fillStroke(cr, s < 0 ? pal::orange : pal::teal, kLine, kW);
                // Half a turn from pi to 2 pi is the upper half of the circle, and closing the
                // path gives the shoulders a straight base. The two figures overlap by 0.16 in the
                // middle, where the teal one lies on top because it is drawn second.
                cairo_arc(cr, x, 0.34, 0.26, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                Paint::fillStroke(cr, s < 0 ? pal::orange : pal::teal, kLine, kW);
            }
            break;
        }
        case Icon::Edit: {
            cairo_save(cr);
            // The pencil is modelled upright and turned 45 degrees clockwise, which brings its tip
            // from (0, 0.46) to about (-0.33, 0.33), the lower left.
            cairo_rotate(cr, M_PI / 4);
            Paint::roundRect(cr, -0.12, -0.44, 0.24, 0.7, 0.04);
            Paint::fillStroke(cr, pal::yellow, kLine, kW);
            const double tip[] = {-0.12, 0.26, 0.12, 0.26, 0, 0.46};
            Paint::polygon(cr, tip, 3);
            Paint::fillStroke(cr, pal::cream, kLine, kW);
            cairo_restore(cr);
            break;
        }
        case Icon::Hat: {
            Paint::ellipse(cr, 0, 0.22, 0.46, 0.12);
            Paint::fillStroke(cr, pal::navy.lighter(0.2), kLine, kW);
            // The crown starts at the brim's centre line, so it covers the back half of the brim
            // and leaves the front showing.
            cairo_move_to(cr, -0.28, 0.22);
            cairo_curve_to(cr, -0.3, -0.3, 0.3, -0.3, 0.28, 0.22);
            cairo_close_path(cr);
            Paint::fillStroke(cr, pal::navy.lighter(0.2), kLine, kW);
            cairo_rectangle(cr, -0.28, 0.06, 0.56, 0.1);
            pal::red.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Tag: {
            const double pts[] = {-0.44, -0.22, 0.24, -0.22, 0.44, 0, 0.24, 0.22, -0.44, 0.22};
            Paint::polygon(cr, pts, 5);
            Paint::fillStroke(cr, tint, kLine, kW);
            cairo_arc(cr, 0.22, 0, 0.06, 0, 2 * M_PI);
            pal::white.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Question: {
            cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
            Paint::fillStroke(cr, tint, kLine, kW);
            letter(cr, "?", 0.66, pal::white);
            break;
        }
        case Icon::Back:
        case Icon::More: {
            cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
            Paint::fillStroke(cr, tint, kLine, kW);
            // The sign mirrors the chevron: for Back the middle point is at x = -0.14 and it
            // points left, for More at 0.14 and it points right. The path stays open, so only two
            // strokes of the triangle appear.
            double d = icon == Icon::Back ? -1 : 1;
            const double pts[] = {-0.12 * d, -0.2, 0.14 * d, 0, -0.12 * d, 0.2};
            cairo_move_to(cr, pts[0], pts[1]);
            cairo_line_to(cr, pts[2], pts[3]);
            cairo_line_to(cr, pts[4], pts[5]);
            pal::white.set(cr);
            cairo_set_line_width(cr, 0.12);
            cairo_stroke(cr);
            break;
        }
        case Icon::Music: {
            // The open path forms both stems and the beam. The note heads come later so that they
            // cover the stems' lower ends.
            cairo_move_to(cr, -0.1, 0.26);
            cairo_line_to(cr, -0.1, -0.34);
            cairo_line_to(cr, 0.3, -0.42);
            cairo_line_to(cr, 0.3, 0.18);
            kLine.set(cr);
            cairo_set_line_width(cr, 0.09);
            cairo_stroke(cr);
            Paint::ellipse(cr, -0.2, 0.28, 0.14, 0.1);
            Paint::fillStroke(cr, tint, kLine, kW);
            Paint::ellipse(cr, 0.2, 0.2, 0.14, 0.1);
            Paint::fillStroke(cr, tint, kLine, kW);
            break;
        }
        case Icon::Speaker: {
            const double body[] = {-0.36, -0.12, -0.14, -0.12, 0.1,   -0.34,
                                   0.1,   0.34,  -0.14, 0.12,  -0.36, 0.12};
            Paint::polygon(cr, body, 6);
            Paint::fillStroke(cr, tint, kLine, kW);
            for (int i = 1; i <= 2; ++i) {
                // The sound waves have radii 0.18 and 0.32 around the cone's mouth and reach about
                // 46 degrees up and down.
                cairo_arc(cr, 0.1, 0, 0.14 * i + 0.04, -0.8, 0.8);
                kLine.set(cr);
                cairo_set_line_width(cr, 0.07);
                cairo_stroke(cr);
            }
            break;
        }
        case Icon::Vibrate: {
            Paint::roundRect(cr, -0.18, -0.38, 0.36, 0.76, 0.08);
            Paint::fillStroke(cr, tint, kLine, kW);
            Paint::roundRect(cr, -0.11, -0.28, 0.22, 0.48, 0.03);
            pal::sky.set(cr);
            cairo_fill(cr);
            for (int s : {-1, 1}) {
                // Multiplying x by -1 or 1 mirrors the zigzag to either side of the phone.
                cairo_move_to(cr, 0.28 * s, -0.2);
                cairo_line_to(cr, 0.36 * s, -0.08);
                cairo_line_to(cr, 0.28 * s, 0.04);
                cairo_line_to(cr, 0.36 * s, 0.16);
                kLine.set(cr);
                cairo_set_line_width(cr, 0.06);
                cairo_stroke(cr);
            }
            break;
        }
        case Icon::Passport: {
            Paint::roundRect(cr, -0.32, -0.42, 0.64, 0.84, 0.08);
            Paint::fillStroke(cr, pal::navy.lighter(0.25), kLine, kW);
            cairo_arc(cr, 0, -0.06, 0.16, 0, 2 * M_PI);
            pal::gold.set(cr);
            cairo_set_line_width(cr, 0.05);
            cairo_stroke(cr);
            // The bar is filled with the gold still set from the ring.
            Paint::roundRect(cr, -0.16, 0.2, 0.32, 0.06, 0.02);
            cairo_fill(cr);
            break;
        }
        case Icon::Map: {
            // Top and bottom corners shift together by 0.1 at each fold, so the sheet looks
            // pleated while its height stays 0.7 throughout.
            const double pts[] = {-0.42, -0.3, -0.14, -0.4, 0.14,  -0.3, 0.42,  -0.4,
                                  0.42,  0.3,  0.14,  0.4,  -0.14, 0.3,  -0.42, 0.4};
            Paint::polygon(cr, pts, 8);
            Paint::fillStroke(cr, pal::cream, kLine, kW);
            cairo_move_to(cr, -0.3, 0.2);
            cairo_curve_to(cr, -0.1, -0.1, 0.1, 0.2, 0.26, -0.16);
            pal::red.set(cr);
            const double dash[] = {0.06, 0.05};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_stroke(cr);
            // The dash pattern is context state and would break up later strokes if it were left
            // on.
            cairo_set_dash(cr, nullptr, 0, 0);
            Paint::star(cr, 0.26, -0.16, 0.1, 0.04);
            pal::red.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Leader: {
            const double h[] = {0.22, 0.38, 0.14};
            const Colour c[] = {pal::sky, pal::gold, pal::orange};
            for (int i = 0; i < 3; ++i) {
                double x = -0.4 + i * 0.27;
                // Top and height both include the extra 0.04, so each bar ends at y = 0.4: for
                // 0.38 the top is -0.02 and the height 0.42. The middle bar is centred on x = 0,
                // under the star.
                Paint::roundRect(cr, x, 0.4 - h[i] - 0.04, 0.26, h[i] + 0.04, 0.04);
                Paint::fillStroke(cr, c[i], kLine, kW);
            }
            Paint::star(cr, 0, -0.2, 0.16, 0.07);
            Paint::fillStroke(cr, pal::yellow, kLine, kW * 0.6);
            break;
        }
        case Icon::Plane: {
            cairo_save(cr);
            // A negative angle turns anticlockwise, so the right-hand end rises by about 20
            // degrees. The wings are mirrored across the body's axis before the turn.
            cairo_rotate(cr, -0.35);
            Paint::ellipse(cr, 0, 0, 0.46, 0.11);
            Paint::fillStroke(cr, pal::white, kLine, kW);
            const double wing[] = {-0.05, -0.02, 0.12, -0.02, -0.14, -0.42, -0.26, -0.42};
            Paint::polygon(cr, wing, 4);
            Paint::fillStroke(cr, pal::red, kLine, kW);
            const double wing2[] = {-0.05, 0.02, 0.12, 0.02, -0.14, 0.42, -0.26, 0.42};
            Paint::polygon(cr, wing2, 4);
            Paint::fillStroke(cr, pal::red, kLine, kW);
            cairo_restore(cr);
            break;
        }
        // Icons without a case above draw nothing and raise no error.
        default:
            break;
    }
}

}  // namespace assetkit
