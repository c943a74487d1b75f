/*
 * Paints the body of one object with cairo, choosing the shapes by its kind. Most measures are
 * fractions of the object's box, so a thing scales with it, while small parts such as posts and
 * lights have fixed pixel sizes. Parts are painted from back to front, and later ones hide the
 * joints of earlier ones. Nothing here is random: scattered marks come from fixed formulas, so an
 * object with the same box and style gets the same marks each time.
 */
#include <cmath>

#include "assetkit/LandmarkPainter.h"
#include "assetkit/Mascot.h"
#include "assetkit/Paint.h"
#include "assetkit/ThingPainter.h"

namespace assetkit {

// The colour c is the one to paint with and may differ from o.a. What detail means is up to each
// case: an added part, a swapped symbol or another colour. Cases that don't read it look the same
// either way.
void ThingPainter::body2(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    switch (o.thing) {
        case Thing::Bush:
            // The three lobes sit at 25, 50 and 75 percent of the width, the middle one higher and
            // larger. Each starts a new sub-path, or cairo would join it to the end of the
            // previous circle with a straight line.
            for (int i = 0; i < 3; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + w * (0.25 + 0.25 * i), y + h * (i == 1 ? 0.45 : 0.6),
                          h * (i == 1 ? 0.45 : 0.38), 0, 2 * M_PI);
            }
            Paint::outlined(cr, c, kOutline);
            break;
        case Thing::Lamp: {
            double cx = x + w / 2;
            // The post keeps its 6 pixels whatever the width. It starts at 0.25 of the height and
            // the head reaches down to 0.26, so the head, painted second, covers the joint.
            cairo_rectangle(cr, cx - 3, y + h * 0.25, 6, h * 0.75);
            Paint::outlined(cr, c, kOutline);
            Paint::roundRect(cr, cx - w * 0.4, y, w * 0.8, h * 0.26, 4);
            Paint::outlined(cr, pal::yellow.lighter(0.4), kOutline);
            break;
        }
        case Thing::Bench: {
            Paint::roundRect(cr, x, y, w, h * 0.35, 3);
            Paint::outlined(cr, c, kOutline);
            Paint::roundRect(cr, x, y + h * 0.45, w, h * 0.2, 3);
            Paint::outlined(cr, c, kOutline);
            // The legs span 0.10 to 0.18 and 0.82 to 0.90 of the width, which leaves the same
            // margin at both ends. They start at 0.6, inside the seat that ends at 0.65, so no gap
            // shows.
            for (double lx : {x + w * 0.1, x + w * 0.82}) {
                cairo_rectangle(cr, lx, y + h * 0.6, w * 0.08, h * 0.4);
                Paint::outlined(cr, pal::grey.darker(0.3), kOutline);
            }
            break;
        }
        case Thing::Car: {
            Paint::roundRect(cr, x, y + h * 0.35, w, h * 0.45, h * 0.18);
            Paint::outlined(cr, c, kOutline);
            // The cabin ends at 0.37 of the height, a little below the top of the body at 0.35, so
            // the two shapes overlap.
            cairo_move_to(cr, x + w * 0.22, y + h * 0.37);
            cairo_line_to(cr, x + w * 0.32, y + h * 0.05);
            cairo_line_to(cr, x + w * 0.7, y + h * 0.05);
            cairo_line_to(cr, x + w * 0.82, y + h * 0.37);
            cairo_close_path(cr);
            Paint::outlined(cr, c, kOutline);
            // Corner points as x, y pairs; the count given to polygon is the number of points, 4,
            // and not the 8 values.
            const double win[] = {x + w * 0.3,  y + h * 0.35, x + w * 0.36, y + h * 0.13,
                                  x + w * 0.66, y + h * 0.13, x + w * 0.74, y + h * 0.35};
            Paint::polygon(cr, win, 4);
            Paint::outlined(cr, pal::sky.lighter(0.5), kOutline);
            for (double wx : {x + w * 0.24, x + w * 0.76}) {
                cairo_arc(cr, wx, y + h * 0.8, h * 0.17, 0, 2 * M_PI);
                Paint::outlined(cr, Colour::hex(0x333344), kOutline);
            }
            cairo_arc(cr, x + w * 0.95, y + h * 0.52, 3, 0, 2 * M_PI);
            pal::yellow.set(cr);
            cairo_fill(cr);
            if (detail) {
                // The roof box reaches 0.08 of the height above the object's own box. Its lower
                // edge, at 0.06, overlaps the roof line at 0.05.
                Paint::roundRect(cr, x + w * 0.35, y - h * 0.08, w * 0.3, h * 0.14, 3);
                Paint::outlined(cr, pal::yellow, kOutline);
            }
            break;
        }
        case Thing::Building: {
            cairo_rectangle(cr, x, y, w, h);
            Paint::vgrad(cr, y, y + h, c.lighter(0.12), c.darker(0.08));
            // Preserving the path lets the same rectangle be stroked next. The stroke takes the
            // line width already set on the context, since nothing before it in this case sets
            // one.
            cairo_fill_preserve(cr);
            pal::outline.set(cr);
            cairo_stroke(cr);
            cairo_rectangle(cr, x - 3, y - 6, w + 6, 8);
            Paint::outlined(cr, c.darker(0.25), kOutline);
            // Styles 1, 4, 7 and so on get a pointed roof. Its peak lies 0.22 of the height above
            // the box, so a building 200 high needs 44 free pixels above it.
            if (o.style % 3 == 1) {
                const double roof[] = {x - 4, y - 5, x + w / 2, y - h * 0.22, x + w + 4, y - 5};
                Paint::polygon(cr, roof, 3);
                Paint::outlined(cr, pal::red.darker(0.15), kOutline);
            }
            break;
        }
        case Thing::Window: {
            // The detail changes two things together: the glass turns from sky blue to yellow, and
            // three flowers appear on the sill further down.
            Colour glass = detail ? pal::yellow.lighter(0.3) : pal::sky.lighter(0.45);
            Paint::roundRect(cr, x, y, w, h * 0.82, 3);
            Paint::outlined(cr, glass, kOutline);
            // Both bars go into one path and are stroked once. The glass is 0.82 of the height, so
            // 0.41 puts the cross bar in its middle.
            cairo_move_to(cr, x + w / 2, y);
            cairo_line_to(cr, x + w / 2, y + h * 0.82);
            cairo_move_to(cr, x, y + h * 0.41);
            cairo_line_to(cr, x + w, y + h * 0.41);
            pal::outline.set(cr);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_rectangle(cr, x - 2, y + h * 0.82, w + 4, h * 0.18);
            Paint::outlined(cr, o.a, kOutline);
            if (detail) {
                for (int i = 0; i < 3; ++i) {
                    cairo_arc(cr, x + w * (0.2 + 0.3 * i), y + h * 0.8, 3.2, 0, 2 * M_PI);
                    Paint::outlined(cr, i == 1 ? pal::pink : pal::red, kOutline);
                }
            }
            break;
        }
        case Thing::Awning: {
            int n = 5;
            for (int i = 0; i < n; ++i) {
                // Five stripes, an odd number, so that both ends have the main colour with white
                // in between.
                double sx = x + w * i / n;
                cairo_move_to(cr, sx, y);
                cairo_line_to(cr, sx + w / n, y);
                cairo_line_to(cr, sx + w / n, y + h * 0.75);
                // With y growing downwards, the arc from 0 to pi hangs below the stripe and runs
                // from its right side to its left. It begins where the last line ended, and
                // closing the path draws the left side. A width of 100 gives a scallop of radius
                // 10.
                cairo_arc(cr, sx + w / n / 2, y + h * 0.75, w / n / 2, 0, M_PI);
                cairo_close_path(cr);
                Paint::outlined(cr, i % 2 == 0 ? c : pal::white, kOutline);
            }
            if (detail) {
                Paint::star(cr, x + w / 2, y + h * 0.35, h * 0.35, h * 0.15);
                Paint::outlined(cr, pal::gold, kOutline);
            }
            break;
        }
        case Thing::Sign: {
            cairo_rectangle(cr, x + w / 2 - 2, y + h * 0.6, 4, h * 0.4);
            Paint::outlined(cr, pal::grey.darker(0.3), kOutline);
            // Painted after the post, whose top at 0.6 of the height disappears behind the board
            // that ends at 0.62.
            Paint::roundRect(cr, x, y, w, h * 0.62, 6);
            Paint::outlined(cr, c, kOutline);
            // The detail swaps the star for a heart, so the sign carries one symbol in either
            // case.
            if (detail) {
                Paint::heart(cr, x + w / 2, y + h * 0.32, h * 0.45);
                Paint::outlined(cr, pal::white, kOutline);
            } else {
                Paint::star(cr, x + w / 2, y + h * 0.31, h * 0.22, h * 0.1);
                Paint::outlined(cr, pal::white, kOutline);
            }
            break;
        }
        case Thing::Flag: {
            cairo_move_to(cr, x + 2, y + h);
            cairo_line_to(cr, x + 2, y);
            pal::outline.set(cr);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, x + 3, y + 2);
            cairo_curve_to(cr, x + w * 0.4, y - 2, x + w * 0.6, y + h * 0.18, x + w, y + h * 0.1);
            cairo_line_to(cr, x + w, y + h * 0.5);
            // The lower edge runs back from right to left, so its control points come in reverse
            // order. At 0.6 of the width it uses 0.58, which is 0.4 below the 0.18 of the upper
            // edge, and so both edges wave together.
            cairo_curve_to(cr, x + w * 0.6, y + h * 0.58, x + w * 0.4, y + h * 0.38, x + 3,
                           y + h * 0.45);
            cairo_close_path(cr);
            Paint::outlined(cr, c, kOutline);
            break;
        }
        case Thing::Flower: {
            double cx = x + w / 2;
            Paint::roundRect(cr, x + w * 0.15, y + h * 0.6, w * 0.7, h * 0.4, 4);
            Paint::outlined(cr, pal::wood, kOutline);
            for (int i = 0; i < 3; ++i) {
                double fx = x + w * (0.25 + 0.25 * i), fy = y + h * (i == 1 ? 0.2 : 0.32);
                // All three stems meet at the middle of the pot's rim. Each is stroked before its
                // petals, which then cover the upper end.
                cairo_move_to(cr, fx, fy);
                cairo_line_to(cr, cx, y + h * 0.6);
                pal::green.darker(0.2).set(cr);
                cairo_stroke(cr);
                for (int p = 0; p < 5; ++p) {
                    // Five petals, 72 degrees apart. Both offsets use the width, which keeps the
                    // ring round in a box that isn't square.
                    double a = p * 2 * M_PI / 5;
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, fx + std::cos(a) * w * 0.1, fy + std::sin(a) * w * 0.1, w * 0.08,
                              0, 2 * M_PI);
                }
                Paint::outlined(cr, c, kOutline);
                cairo_arc(cr, fx, fy, w * 0.05, 0, 2 * M_PI);
                pal::yellow.set(cr);
                cairo_fill(cr);
            }
            break;
        }
        case Thing::Cat: {
            Paint::ellipse(cr, x + w * 0.45, y + h * 0.68, w * 0.35, h * 0.3);
            Paint::outlined(cr, c, kOutline);
            cairo_move_to(cr, x + w * 0.12, y + h * 0.7);
            cairo_curve_to(cr, x - w * 0.05, y + h * 0.5, x + w * 0.05, y + h * 0.3, x + w * 0.1,
                           y + h * 0.25);
            // The tail is one curve stroked twice: 6 wide in the outline colour, then 3 wide in
            // the fur colour, which leaves a border of 1.5 on each side. The first stroke must
            // preserve the path for the second.
            pal::outline.set(cr);
            cairo_set_line_width(cr, 6);
            cairo_stroke_preserve(cr);
            c.set(cr);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_set_line_width(cr, kOutline);
            double hx = x + w * 0.75, hy = y + h * 0.38;
            // The sign s mirrors the ear about the head's centre. The head is painted after both
            // ears and hides their bases.
            for (int s : {-1, 1}) {
                const double ear[] = {hx + s * w * 0.18, hy - h * 0.05,     hx + s * w * 0.14,
                                      hy - h * 0.38,     hx + s * w * 0.02, hy - h * 0.14};
                Paint::polygon(cr, ear, 3);
                Paint::outlined(cr, c, kOutline);
            }
            cairo_arc(cr, hx, hy, w * 0.2, 0, 2 * M_PI);
            Paint::outlined(cr, c, kOutline);
            for (int s : {-1, 1}) {
                cairo_arc(cr, hx + s * w * 0.07, hy - h * 0.02, 2, 0, 2 * M_PI);
                pal::outline.set(cr);
                cairo_fill(cr);
            }
            if (detail) {
                Paint::roundRect(cr, hx - w * 0.2, hy + h * 0.12, w * 0.4, h * 0.08, 2);
                Paint::outlined(cr, pal::red, kOutline);
            }
            break;
        }
        case Thing::Critter: {
            // The shorter side sets the size, so the figure fits a box of any shape; a 60 by 80
            // box gives a radius of 21.6. The centre is measured up from the bottom edge, which
            // keeps the feet at the same place in tall boxes.
            double r = std::min(w, h) * 0.36;
            Mascot::draw(cr, x + w / 2, y + h - r * 1.15, r, MascotFace::Happy, c);
            if (detail) {
                // The tip is 2.75 radii above the bottom. As a radius is 0.36 of the shorter side,
                // that is 0.99 of it, so the hat stays within the box.
                const double hat[] = {x + w / 2 - r * 0.6, y + h - r * 1.95, x + w / 2 + r * 0.6,
                                      y + h - r * 1.95,    x + w / 2,        y + h - r * 2.75};
                Paint::polygon(cr, hat, 3);
                Paint::outlined(cr, pal::purple, kOutline);
            }
            break;
        }
        case Thing::Boat: {
            cairo_move_to(cr, x, y + h * 0.6);
            cairo_line_to(cr, x + w, y + h * 0.6);
            cairo_line_to(cr, x + w * 0.82, y + h);
            cairo_line_to(cr, x + w * 0.15, y + h);
            cairo_close_path(cr);
            Paint::outlined(cr, c, kOutline);
            cairo_rectangle(cr, x + w * 0.48, y, 3, h * 0.6);
            Paint::outlined(cr, pal::brown, kOutline);
            const double sail[] = {x + w * 0.52, y + 2,        x + w * 0.9,
                                   y + h * 0.52, x + w * 0.52, y + h * 0.52};
            Paint::polygon(cr, sail, 3);
            // Here the detail only turns the sail red; no part is added.
            Paint::outlined(cr, detail ? pal::red : pal::white, kOutline);
            break;
        }
        case Thing::Umbrella: {
            double cx = x + w / 2;
            cairo_move_to(cr, cx, y + h * 0.3);
            cairo_line_to(cr, cx, y + h);
            pal::outline.set(cr);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The arc from pi to twice pi is the upper half, and closing it gives the flat
            // underside. Its radius is half the width, so the top stays in the box only while the
            // width is at most 0.84 of the height.
            cairo_arc(cr, cx, y + h * 0.42, w / 2, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            Paint::outlined(cr, c, kOutline);
            break;
        }
        case Thing::Hydrant: {
            Paint::roundRect(cr, x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.8, 4);
            Paint::outlined(cr, c, kOutline);
            // The cap's radius, 0.3 of the width, is half that of the body below. The path stays
            // open: cairo closes it for a fill, but a stroke draws no line along the base.
            cairo_arc(cr, x + w / 2, y + h * 0.22, w * 0.3, M_PI, 2 * M_PI);
            Paint::outlined(cr, c, kOutline);
            cairo_rectangle(cr, x, y + h * 0.45, w, h * 0.16);
            Paint::outlined(cr, c.darker(0.15), kOutline);
            break;
        }
        case Thing::Mailbox: {
            cairo_rectangle(cr, x + w * 0.42, y + h * 0.5, w * 0.16, h * 0.5);
            Paint::outlined(cr, pal::grey.darker(0.3), kOutline);
            Paint::roundRect(cr, x, y, w, h * 0.52, w * 0.3);
            Paint::outlined(cr, c, kOutline);
            cairo_rectangle(cr, x + w * 0.86, y + h * 0.06, 4, h * 0.22);
            Paint::outlined(cr, pal::red, kOutline);
            break;
        }
        case Thing::Landmark:
            LandmarkPainter::draw(cr, o.landmark, x, y, w, h, c, 3);
            break;
        case Thing::Skyline: {
            for (int i = 0; i < 9; ++i) {
                // The sine gives each of the nine blocks a height between 0.35 and 0.95 of the
                // box, and the style shifts the pattern. With style 0, block 0 has 0.35 and block
                // 1, at sin(1.7), about 0.945. The extra pixel of width covers the seams between
                // blocks.
                double bw = w / 9, bh = h * (0.35 + 0.6 * std::fabs(std::sin(i * 1.7 + o.style)));
                cairo_rectangle(cr, x + i * bw, y + h - bh, bw + 1, bh);
            }
            c.set(cr);
            cairo_fill(cr);
            // Faint windows on the distant blocks.
            for (int i = 0; i < 9; ++i) {
                // This must stay the same formula as above, or the windows would no longer fall on
                // their blocks.
                double bw = w / 9, bh = h * (0.35 + 0.6 * std::fabs(std::sin(i * 1.7 + o.style)));
                for (double wy = y + h - bh + 8; wy < y + h - 8; wy += 14) {
                    // Windows are 5 wide and start more than 10 before the block's right edge. A
                    // block 40 wide gets two columns, at 8 and 22.
                    for (double wx = x + i * bw + 8; wx < x + (i + 1) * bw - 10; wx += 14) {
                        cairo_rectangle(cr, wx, wy, 5, 6);
                    }
                }
            }
            c.lighter(0.35).set(cr);
            cairo_fill(cr);
            break;
        }
        case Thing::Ground:
            cairo_rectangle(cr, x, y, w, h);
            Paint::vgrad(cr, y, y + h, c.lighter(0.1), c.darker(0.12));
            cairo_fill_preserve(cr);
            pal::outline.set(cr);
            cairo_stroke(cr);
            // Styles 1, 2 and 3 add a texture over the plain ground; with other values it stays
            // plain.
            if (o.style == 1) {
                // Paving: a kerb and tile joints.
                cairo_rectangle(cr, x, y, w, 6);
                c.darker(0.2).set(cr);
                cairo_fill(cr);
                // Joints lean 14 to the left on their way down, and starting at 20 keeps the first
                // one inside the left edge, at 6.
                for (double tx = x + 20; tx < x + w; tx += 46) {
                    cairo_move_to(cr, tx, y + 6);
                    cairo_line_to(cr, tx - 14, y + h);
                }
                for (double ty = y + 30; ty < y + h; ty += 28) {
                    cairo_move_to(cr, x, ty);
                    cairo_line_to(cr, x + w, ty);
                }
                c.darker(0.12).set(cr);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            } else if (o.style == 2) {
                // Grass tufts.
                for (int i = 0; i < 40; ++i) {
                    // Large steps wrapped by the box size scatter the tufts without a random
                    // generator. With a width of 400, tuft 5 lands at 486.5 - 400 = 86.5. The 10
                    // and the 14 keep the lowest foot on the bottom edge at most, and the height
                    // must be above 14.
                    double gx = x + std::fmod(i * 97.3, w),
                           gy = y + 10 + std::fmod(i * 53.7, h - 14);
                    cairo_move_to(cr, gx - 4, gy + 4);
                    cairo_line_to(cr, gx, gy - 3);
                    cairo_line_to(cr, gx + 4, gy + 4);
                }
                c.darker(0.2).set(cr);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            } else if (o.style == 3) {
                // Pier planks.
                for (double tx = x; tx < x + w; tx += 24) {
                    cairo_move_to(cr, tx, y);
                    cairo_line_to(cr, tx, y + h);
                }
                c.darker(0.25).set(cr);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            break;
        case Thing::Road: {
            cairo_rectangle(cr, x, y, w, h);
            Colour::hex(0x5E6272).set(cr);
            cairo_fill_preserve(cr);
            pal::outline.set(cr);
            cairo_stroke(cr);
            for (int i = 0; i < 6; ++i) {
                // Dashes of 46 with gaps of 44. The count is fixed, so the last one ends 506 from
                // the left edge whatever the width is.
                cairo_rectangle(cr, x + 10 + i * 90, y + h / 2 - 2, 46, 4);
            }
            pal::white.alpha(0.85).set(cr);
            cairo_fill(cr);
            break;
        }
        case Thing::Water: {
            cairo_rectangle(cr, x, y, w, h);
            Paint::vgrad(cr, y, y + h, c.lighter(0.2), c.darker(0.2));
            cairo_fill(cr);
            for (int i = 0; i < 14; ++i) {
                // The waves are spread by a whole-number remainder: at a width of 400, wave 6
                // starts at 438 - 400 = 38. Both divisors must not be zero after the cast, so the
                // width has to be at least 1 and the height at least 21.
                double wx = x + (i * 73) % static_cast<int>(w),
                       wy = y + 12 + (i * 37) % static_cast<int>(h - 20);
                cairo_move_to(cr, wx, wy);
                cairo_curve_to(cr, wx + 6, wy - 4, wx + 12, wy - 4, wx + 18, wy);
            }
            pal::white.alpha(0.5).set(cr);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        // Kinds without a case above draw nothing here.
        default:
            break;
    }
}

}  // namespace assetkit
