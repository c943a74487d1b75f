#include "assetkit/LandmarkPainter.h"

#include <cmath>

#include "assetkit/Paint.h"

namespace assetkit {

namespace {
void windows(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
             const Colour& c) {
    double cw = w / cols, rh = h / rows;
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            cairo_rectangle(cr, x + i * cw + cw * 0.25, y + j * rh + rh * 0.25, cw * 0.5, rh * 0.5);
        }
    }
    c.set(cr);
    cairo_fill(cr);
}
}  // namespace

void LandmarkPainter::draw(cairo_t* cr, LandmarkKind kind, double x, double y, double w, double h,
                           const Colour& colour, double outlineWidth) {
    cairo_save(cr);
    // Unit space: x in -0.5..0.5, y from 0 (top) to 1 (ground).
    cairo_translate(cr, x + w / 2, y);
    cairo_scale(cr, w, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double s = std::min(w, h);
    unit(cr, kind, colour, outlineWidth / s);
    cairo_restore(cr);
}

void LandmarkPainter::unit(cairo_t* cr, LandmarkKind kind, const Colour& c, double lw) {
    Colour d = c.darker(0.25), l = c.lighter(0.3);
    switch (kind) {
        case LandmarkKind::Statue: {
            Paint::outlinedRect(cr, -0.2, 0.78, 0.4, 0.22, d, lw);
            Paint::outlinedRect(cr, -0.13, 0.62, 0.26, 0.17, c.mix(pal::cream, 0.4), lw);
            cairo_move_to(cr, -0.1, 0.62);
            cairo_curve_to(cr, -0.14, 0.4, -0.08, 0.25, 0.0, 0.22);
            cairo_curve_to(cr, 0.08, 0.25, 0.14, 0.4, 0.1, 0.62);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            cairo_arc(cr, 0, 0.18, 0.06, 0, 2 * M_PI);
            Paint::outlined(cr, c, lw);
            cairo_move_to(cr, 0.05, 0.3);
            cairo_line_to(cr, 0.16, 0.06);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw * 2.2);
            cairo_stroke(cr);
            Paint::star(cr, 0.17, 0.03, 0.06, 0.025);
            Paint::outlined(cr, pal::gold, lw * 0.6);
            break;
        }
        case LandmarkKind::Skyscraper: {
            Paint::outlinedRect(cr, -0.16, 0.25, 0.32, 0.75, c, lw);
            Paint::outlinedRect(cr, -0.11, 0.12, 0.22, 0.14, c, lw);
            Paint::outlinedRect(cr, -0.06, 0.04, 0.12, 0.09, c, lw);
            cairo_move_to(cr, 0, 0.04);
            cairo_line_to(cr, 0, -0.08);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            windows(cr, -0.14, 0.3, 0.28, 0.66, 4, 9, pal::yellow.lighter(0.4));
            break;
        }
        case LandmarkKind::Bridge: {
            Paint::outlinedRect(cr, -0.5, 0.66, 1.0, 0.08, d, lw);
            for (int s : {-1, 1}) {
                Paint::outlinedRect(cr, 0.22 * s - 0.05, 0.2, 0.1, 0.8, c, lw);
                Paint::outlinedRect(cr, 0.22 * s - 0.07, 0.36, 0.14, 0.04, d, lw * 0.6);
            }
            cairo_move_to(cr, -0.5, 0.5);
            cairo_curve_to(cr, -0.35, 0.55, -0.3, 0.3, -0.22, 0.22);
            cairo_curve_to(cr, -0.1, 0.55, 0.1, 0.55, 0.22, 0.22);
            cairo_curve_to(cr, 0.3, 0.3, 0.35, 0.55, 0.5, 0.5);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw * 1.6);
            cairo_stroke_preserve(cr);
            c.set(cr);
            cairo_set_line_width(cr, lw * 0.8);
            cairo_stroke(cr);
            Paint::vgrad(cr, 0.74, 1.0, pal::sky, pal::blue);
            cairo_rectangle(cr, -0.5, 0.74, 1.0, 0.26);
            cairo_fill(cr);
            break;
        }
        case LandmarkKind::Fountain: {
            Paint::ellipse(cr, 0, 0.88, 0.45, 0.1);
            Paint::outlined(cr, d, lw);
            cairo_rectangle(cr, -0.45, 0.78, 0.9, 0.1);
            Paint::outlined(cr, c, lw);
            Paint::ellipse(cr, 0, 0.78, 0.45, 0.08);
            Paint::outlined(cr, pal::sky.lighter(0.2), lw);
            Paint::outlinedRect(cr, -0.05, 0.45, 0.1, 0.33, c, lw);
            Paint::ellipse(cr, 0, 0.45, 0.22, 0.05);
            Paint::outlined(cr, c, lw);
            for (int s : {-1, 1}) {
                cairo_move_to(cr, 0, 0.3);
                cairo_curve_to(cr, 0.2 * s, 0.1, 0.35 * s, 0.4, 0.38 * s, 0.76);
                pal::sky.lighter(0.4).set(cr);
                cairo_set_line_width(cr, lw * 1.5);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, 0, 0.45);
            cairo_line_to(cr, 0, 0.12);
            pal::sky.lighter(0.4).set(cr);
            cairo_set_line_width(cr, lw * 2);
            cairo_stroke(cr);
            break;
        }
        case LandmarkKind::Houses: {
            const Colour cols[] = {c, pal::teal.lighter(0.3), pal::yellow.lighter(0.3)};
            for (int i = 0; i < 3; ++i) {
                double x = -0.45 + i * 0.3;
                const double roof[] = {x, 0.45, x + 0.15, 0.2, x + 0.3, 0.45};
                Paint::outlinedRect(cr, x, 0.45, 0.3, 0.55, cols[i], lw);
                Paint::polygon(cr, roof, 3);
                Paint::outlined(cr, cols[i].darker(0.3), lw);
                windows(cr, x + 0.03, 0.5, 0.24, 0.32, 2, 2, pal::white);
                Paint::outlinedRect(cr, x + 0.11, 0.84, 0.08, 0.16, pal::brown, lw * 0.6);
            }
            break;
        }
        case LandmarkKind::Tram: {
            cairo_move_to(cr, -0.5, 0.12);
            cairo_line_to(cr, 0.5, 0.0);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            Paint::roundRect(cr, -0.42, 0.45, 0.84, 0.45, 0.06);
            Paint::outlined(cr, c, lw);
            Paint::outlinedRect(cr, -0.46, 0.4, 0.92, 0.07, d, lw);
            windows(cr, -0.38, 0.5, 0.76, 0.2, 5, 1, pal::sky.lighter(0.5));
            for (int s : {-1, 1}) {
                cairo_arc(cr, 0.25 * s, 0.92, 0.07, 0, 2 * M_PI);
                Paint::outlined(cr, pal::grey.darker(0.4), lw);
            }
            cairo_move_to(cr, 0, 0.4);
            cairo_line_to(cr, 0, 0.07);
            pal::outline.set(cr);
            cairo_stroke(cr);
            break;
        }
        case LandmarkKind::Tower: {
            Paint::outlinedRect(cr, -0.14, 0.25, 0.28, 0.75, c, lw);
            for (int i = 0; i < 4; ++i) {
                Paint::outlinedRect(cr, -0.17 + i * 0.09, 0.18, 0.07, 0.08, c, lw * 0.7);
            }
            windows(cr, -0.1, 0.35, 0.2, 0.5, 1, 3, pal::navy.alpha(0.7));
            const double roof[] = {-0.18, 0.18, 0.18, 0.18, 0.0, 0.02};
            Paint::polygon(cr, roof, 3);
            Paint::outlined(cr, pal::red.darker(0.1), lw);
            break;
        }
        case LandmarkKind::Lattice: {
            cairo_move_to(cr, -0.36, 1.0);
            cairo_curve_to(cr, -0.2, 0.7, -0.06, 0.35, -0.03, 0.05);
            cairo_line_to(cr, 0.03, 0.05);
            cairo_curve_to(cr, 0.06, 0.35, 0.2, 0.7, 0.36, 1.0);
            cairo_line_to(cr, 0.18, 1.0);
            cairo_curve_to(cr, 0.1, 0.85, -0.1, 0.85, -0.18, 1.0);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            for (double yy : {0.7, 0.42}) {
                double half = 0.22 * (1.1 - yy) + 0.03;
                Paint::outlinedRect(cr, -half - 0.03, yy, 2 * half + 0.06, 0.04, d, lw * 0.7);
            }
            cairo_move_to(cr, 0, 0.05);
            cairo_line_to(cr, 0, -0.04);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            break;
        }
        case LandmarkKind::Arch: {
            cairo_move_to(cr, -0.38, 1.0);
            cairo_line_to(cr, -0.38, 0.25);
            cairo_line_to(cr, 0.38, 0.25);
            cairo_line_to(cr, 0.38, 1.0);
            cairo_line_to(cr, 0.14, 1.0);
            cairo_line_to(cr, 0.14, 0.62);
            cairo_arc_negative(cr, 0, 0.62, 0.14, 0, M_PI);
            cairo_line_to(cr, -0.14, 1.0);
            cairo_close_path(cr);
            Paint::outlined(cr, c, lw);
            Paint::outlinedRect(cr, -0.42, 0.16, 0.84, 0.1, d, lw);
            Paint::outlinedRect(cr, -0.38, 0.34, 0.76, 0.04, d, lw * 0.6);
            break;
        }
        case LandmarkKind::Pyramid: {
            const double p[] = {-0.45, 1.0, 0.0, 0.25, 0.45, 1.0};
            Paint::polygon(cr, p, 3);
            Paint::vgrad(cr, 0.25, 1.0, pal::sky.lighter(0.6), c);
            cairo_fill_preserve(cr);
            pal::outline.set(cr);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            for (int i = 1; i < 4; ++i) {
                double yy = 0.25 + i * 0.1875;
                double half = (yy - 0.25) * 0.6;
                cairo_move_to(cr, -half, yy);
                cairo_line_to(cr, half, yy);
            }
            cairo_move_to(cr, 0, 0.25);
            cairo_line_to(cr, 0, 1.0);
            pal::white.alpha(0.7).set(cr);
            cairo_set_line_width(cr, lw * 0.5);
            cairo_stroke(cr);
            break;
        }
        default:
            unit2(cr, kind, c, lw);
            break;
    }
    (void)l;
}

}  // namespace assetkit
