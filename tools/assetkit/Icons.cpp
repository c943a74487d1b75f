#include "assetkit/Icons.h"

#include <cmath>

#include "assetkit/Paint.h"

namespace assetkit {

namespace {
constexpr double kW = 0.07;
const Colour kLine = pal::outline;

void gem(cairo_t* cr, double cx, double cy, double s, const Colour& c) {
    const double pts[] = {cx - 0.45 * s, cy - 0.12 * s, cx - 0.25 * s, cy - 0.4 * s, cx + 0.25 * s,
                          cy - 0.4 * s,  cx + 0.45 * s, cy - 0.12 * s, cx,           cy + 0.45 * s};
    Paint::polygon(cr, pts, 5);
    Paint::fillStroke(cr, c, kLine, kW);
    const double top[] = {cx - 0.45 * s, cy - 0.12 * s, cx + 0.45 * s, cy - 0.12 * s,
                          cx + 0.25 * s, cy - 0.4 * s,  cx - 0.25 * s, cy - 0.4 * s};
    Paint::polygon(cr, top, 4);
    c.lighter(0.45).set(cr);
    cairo_fill(cr);
    const double facet[] = {cx - 0.2 * s, cy - 0.12 * s, cx + 0.2 * s, cy - 0.12 * s,
                            cx,           cy + 0.45 * s};
    Paint::polygon(cr, facet, 3);
    c.lighter(0.2).set(cr);
    cairo_fill(cr);
    const double all[] = {cx - 0.45 * s, cy - 0.12 * s, cx - 0.25 * s, cy - 0.4 * s, cx + 0.25 * s,
                          cy - 0.4 * s,  cx + 0.45 * s, cy - 0.12 * s, cx,           cy + 0.45 * s};
    Paint::polygon(cr, all, 5);
    kLine.set(cr);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    Paint::star(cr, cx - 0.22 * s, cy - 0.22 * s, 0.1 * s, 0.03 * s, 4);
    pal::white.set(cr);
    cairo_fill(cr);
}
}  // namespace

void Icons::draw(cairo_t* cr, Icon icon, double cx, double cy, double s, const Colour& tint) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, kW);
    drawUnit(cr, icon, tint);
    cairo_restore(cr);
}

void Icons::drawUnit(cairo_t* cr, Icon icon, const Colour& tint) {
    switch (icon) {
        case Icon::Gem:
            gem(cr, 0, 0.02, 1, pal::teal.mix(pal::sky, 0.4));
            break;
        case Icon::Film: {
            Paint::roundRect(cr, -0.42, -0.36, 0.84, 0.72, 0.1);
            Paint::fillStroke(cr, Colour::hex(0x3B3B4F), kLine, kW);
            Paint::roundRect(cr, -0.24, -0.22, 0.48, 0.44, 0.05);
            Paint::vgrad(cr, -0.22, 0.22, pal::sky.lighter(0.3), pal::blue);
            cairo_fill(cr);
            for (int i = 0; i < 4; ++i) {
                for (int s : {-1, 1}) {
                    Paint::roundRect(cr, 0.3 * s - 0.05, -0.3 + i * 0.17, 0.1, 0.09, 0.02);
                    pal::white.set(cr);
                    cairo_fill(cr);
                }
            }
            Paint::star(cr, 0, 0, 0.14, 0.06);
            pal::yellow.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Hint: {
            cairo_move_to(cr, 0.12, 0.12);
            cairo_line_to(cr, 0.4, 0.42);
            kLine.set(cr);
            cairo_set_line_width(cr, 0.2);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.12, 0.12);
            cairo_line_to(cr, 0.38, 0.4);
            pal::wood.set(cr);
            cairo_set_line_width(cr, 0.1);
            cairo_stroke(cr);
            cairo_arc(cr, -0.08, -0.08, 0.3, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::sky.lighter(0.55), kLine, kW * 1.2);
            cairo_arc(cr, -0.08, -0.08, 0.22, 0, 2 * M_PI);
            pal::gold.set(cr);
            cairo_set_line_width(cr, 0.06);
            cairo_stroke(cr);
            Paint::star(cr, -0.08, -0.08, 0.13, 0.05);
            pal::yellow.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Coin: {
            cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::gold, kLine, kW);
            cairo_arc(cr, 0, 0, 0.32, 0, 2 * M_PI);
            pal::yellow.lighter(0.2).set(cr);
            cairo_fill(cr);
            Paint::star(cr, 0, 0.02, 0.22, 0.1);
            Paint::fillStroke(cr, pal::orange, kLine, kW * 0.6);
            break;
        }
        case Icon::Clock: {
            Paint::roundRect(cr, -0.1, -0.5, 0.2, 0.14, 0.04);
            Paint::fillStroke(cr, pal::red, kLine, kW);
            cairo_arc(cr, 0, 0.06, 0.4, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::white, kLine, kW * 1.3);
            cairo_arc(cr, 0, 0.06, 0.3, -M_PI / 2, 0.6);
            cairo_line_to(cr, 0, 0.06);
            cairo_close_path(cr);
            pal::sky.alpha(0.6).set(cr);
            cairo_fill(cr);
            cairo_move_to(cr, 0, 0.06);
            cairo_line_to(cr, 0, -0.2);
            cairo_move_to(cr, 0, 0.06);
            cairo_line_to(cr, 0.16, 0.14);
            kLine.set(cr);
            cairo_stroke(cr);
            break;
        }
        case Icon::Lock: {
            cairo_arc(cr, 0, -0.1, 0.22, M_PI, 2 * M_PI);
            cairo_line_to(cr, 0.22, 0.05);
            cairo_move_to(cr, -0.22, 0.05);
            cairo_line_to(cr, -0.22, -0.1);
            kLine.set(cr);
            cairo_set_line_width(cr, 0.16);
            cairo_stroke(cr);
            cairo_arc(cr, 0, -0.1, 0.22, M_PI, 2 * M_PI);
            pal::grey.lighter(0.3).set(cr);
            cairo_set_line_width(cr, 0.07);
            cairo_stroke(cr);
            Paint::roundRect(cr, -0.36, -0.02, 0.72, 0.5, 0.1);
            Paint::fillStroke(cr, pal::gold, kLine, kW);
            cairo_arc(cr, 0, 0.18, 0.07, 0, 2 * M_PI);
            cairo_rectangle(cr, -0.03, 0.18, 0.06, 0.14);
            kLine.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Camera: {
            Paint::roundRect(cr, -0.44, -0.24, 0.88, 0.6, 0.12);
            Paint::fillStroke(cr, Colour::hex(0x4E5D73), kLine, kW);
            Paint::roundRect(cr, -0.2, -0.38, 0.3, 0.16, 0.05);
            Paint::fillStroke(cr, Colour::hex(0x4E5D73), kLine, kW);
            cairo_arc(cr, 0, 0.06, 0.22, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::sky.lighter(0.2), kLine, kW);
            cairo_arc(cr, 0, 0.06, 0.1, 0, 2 * M_PI);
            pal::navy.set(cr);
            cairo_fill(cr);
            cairo_arc(cr, 0.3, -0.13, 0.05, 0, 2 * M_PI);
            pal::yellow.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Pin: {
            cairo_move_to(cr, 0, 0.48);
            cairo_curve_to(cr, -0.2, 0.2, -0.36, 0.02, -0.36, -0.14);
            cairo_arc(cr, 0, -0.14, 0.36, M_PI, 2 * M_PI);
            cairo_curve_to(cr, 0.36, 0.02, 0.2, 0.2, 0, 0.48);
            cairo_close_path(cr);
            Paint::fillStroke(cr, tint, kLine, kW);
            cairo_arc(cr, 0, -0.14, 0.15, 0, 2 * M_PI);
            pal::white.set(cr);
            cairo_fill(cr);
            break;
        }
        case Icon::Check: {
            cairo_move_to(cr, -0.32, 0.0);
            cairo_line_to(cr, -0.08, 0.26);
            cairo_line_to(cr, 0.36, -0.28);
            kLine.set(cr);
            cairo_set_line_width(cr, 0.26);
            cairo_stroke_preserve(cr);
            tint.set(cr);
            cairo_set_line_width(cr, 0.14);
            cairo_stroke(cr);
            break;
        }
        case Icon::Cross: {
            for (int pass = 0; pass < 2; ++pass) {
                cairo_move_to(cr, -0.24, -0.24);
                cairo_line_to(cr, 0.24, 0.24);
                cairo_move_to(cr, 0.24, -0.24);
                cairo_line_to(cr, -0.24, 0.24);
                (pass == 0 ? kLine : tint).set(cr);
                cairo_set_line_width(cr, pass == 0 ? 0.28 : 0.15);
                cairo_stroke(cr);
            }
            break;
        }
        case Icon::Plus: {
            cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::green, kLine, kW);
            cairo_move_to(cr, -0.22, 0);
            cairo_line_to(cr, 0.22, 0);
            cairo_move_to(cr, 0, -0.22);
            cairo_line_to(cr, 0, 0.22);
            pal::white.set(cr);
            cairo_set_line_width(cr, 0.14);
            cairo_stroke(cr);
            break;
        }
        case Icon::Arrow: {
            const double pts[] = {-0.4, -0.14, 0.08, -0.14, 0.08, -0.36, 0.44,
                                  0.0,  0.08,  0.36, 0.08,  0.14, -0.4,  0.14};
            Paint::polygon(cr, pts, 7);
            Paint::fillStroke(cr, tint, kLine, kW);
            break;
        }
        case Icon::Gear: {
            cairo_new_path(cr);
            for (int i = 0; i < 16; ++i) {
                double a = i * M_PI / 8;
                double r = (i % 2 == 0) ? 0.44 : 0.34;
                double a0 = a - M_PI / 16, a1 = a + M_PI / 16;
                if (i == 0) {
                    cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
                }
                cairo_line_to(cr, r * std::cos(a0), r * std::sin(a0));
                cairo_line_to(cr, r * std::cos(a1), r * std::sin(a1));
            }
            cairo_close_path(cr);
            Paint::fillStroke(cr, tint, kLine, kW);
            cairo_arc(cr, 0, 0, 0.14, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::brown, kLine, kW);
            break;
        }
        case Icon::Info: {
            cairo_arc(cr, 0, 0, 0.44, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::sky, kLine, kW);
            cairo_arc(cr, 0, -0.2, 0.07, 0, 2 * M_PI);
            pal::white.set(cr);
            cairo_fill(cr);
            Paint::roundRect(cr, -0.06, -0.06, 0.12, 0.32, 0.04);
            cairo_fill(cr);
            break;
        }
        case Icon::Heart:
            Paint::heart(cr, 0, 0.04, 0.9);
            Paint::fillStroke(cr, pal::pink, kLine, kW);
            break;
        default:
            drawUnit2(cr, icon, tint);
            break;
    }
}

}  // namespace assetkit
