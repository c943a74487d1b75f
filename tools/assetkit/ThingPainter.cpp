#include "assetkit/ThingPainter.h"

#include <cmath>

#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"

namespace assetkit {

const char* ThingPainter::name(Thing t) {
    switch (t) {
        case Thing::Cloud:
            return "cloud";
        case Thing::Bird:
            return "bird";
        case Thing::Sun:
            return "sun";
        case Thing::Balloon:
            return "balloon";
        case Thing::Kite:
            return "kite";
        case Thing::Tree:
            return "tree";
        case Thing::Bush:
            return "bush";
        case Thing::Lamp:
            return "lamp";
        case Thing::Bench:
            return "bench";
        case Thing::Car:
            return "car";
        case Thing::Building:
            return "building";
        case Thing::Window:
            return "window";
        case Thing::Awning:
            return "awning";
        case Thing::Sign:
            return "sign";
        case Thing::Flag:
            return "flag";
        case Thing::Flower:
            return "flower";
        case Thing::Cat:
            return "cat";
        case Thing::Critter:
            return "friend";
        case Thing::Boat:
            return "boat";
        case Thing::Umbrella:
            return "umbrella";
        case Thing::Hydrant:
            return "hydrant";
        case Thing::Mailbox:
            return "mailbox";
        default:
            return "thing";
    }
}

bool ThingPainter::supports(Thing t, Change c) {
    switch (c) {
        case Change::None:
            return true;
        case Change::Recolour:
            return t != Thing::Cloud && t != Thing::Sun && t != Thing::Window;
        case Change::Remove:
        case Change::Add:
            return t == Thing::Cloud || t == Thing::Bird || t == Thing::Balloon ||
                   t == Thing::Kite || t == Thing::Bush || t == Thing::Flower || t == Thing::Cat ||
                   t == Thing::Critter || t == Thing::Hydrant || t == Thing::Mailbox ||
                   t == Thing::Sign || t == Thing::Flag || t == Thing::Umbrella ||
                   t == Thing::Lamp || t == Thing::Bench;
        case Change::Detail:
            return t == Thing::Tree || t == Thing::Window || t == Thing::Car ||
                   t == Thing::Critter || t == Thing::Cat || t == Thing::Boat || t == Thing::Sun ||
                   t == Thing::Sign || t == Thing::Awning;
        case Change::Flip:
            return t == Thing::Car || t == Thing::Bird || t == Thing::Cat || t == Thing::Boat ||
                   t == Thing::Flag || t == Thing::Kite;
    }
    return false;
}

void ThingPainter::draw(cairo_t* cr, const SceneObject& o, bool changed) {
    bool on = changed;
    if (o.change == Change::Remove && on) {
        return;
    }
    if (o.change == Change::Add && !on) {
        return;
    }
    Colour c = (o.change == Change::Recolour && on) ? o.b : o.a;
    bool detail = o.change == Change::Detail && on;
    cairo_save(cr);
    if (o.change == Change::Flip && on) {
        cairo_translate(cr, o.x + o.w / 2, 0);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, -(o.x + o.w / 2), 0);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, kOutline);
    body(cr, o, c, detail);
    cairo_restore(cr);
}

void ThingPainter::body(cairo_t* cr, const SceneObject& o, const Colour& c, bool detail) {
    double x = o.x, y = o.y, w = o.w, h = o.h;
    switch (o.thing) {
        case Thing::Sky:
            Paint::vgrad(cr, y, y + h, o.a, o.b);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            break;
        case Thing::Cloud: {
            for (int i = 0; i < 4; ++i) {
                double cx = x + w * (0.2 + 0.2 * i), cy = y + h * (i % 2 == 0 ? 0.62 : 0.45);
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, h * (i % 2 == 0 ? 0.36 : 0.45), 0, 2 * M_PI);
            }
            pal::white.alpha(0.95).set(cr);
            cairo_fill(cr);
            break;
        }
        case Thing::Sun: {
            double cx = x + w / 2, cy = y + h / 2, r = w * 0.3;
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6;
                cairo_move_to(cr, cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2);
                cairo_line_to(cr, cx + std::cos(a) * r * 1.6, cy + std::sin(a) * r * 1.6);
            }
            pal::gold.set(cr);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            Paint::outlined(cr, pal::yellow.lighter(0.2), kOutline);
            if (detail) {
                // Sunglasses.
                for (int s : {-1, 1}) {
                    Paint::ellipse(cr, cx + s * r * 0.38, cy - r * 0.1, r * 0.32, r * 0.22);
                    pal::outline.set(cr);
                    cairo_fill(cr);
                }
            } else {
                for (int s : {-1, 1}) {
                    cairo_arc(cr, cx + s * r * 0.35, cy - r * 0.1, r * 0.1, 0, 2 * M_PI);
                    pal::outline.set(cr);
                    cairo_fill(cr);
                }
            }
            cairo_arc(cr, cx, cy + r * 0.15, r * 0.4, 0.3, M_PI - 0.3);
            pal::outline.set(cr);
            cairo_stroke(cr);
            break;
        }
        case Thing::Bird: {
            double cx = x + w / 2, cy = y + h / 2;
            Paint::ellipse(cr, cx, cy, w * 0.38, h * 0.3);
            Paint::outlined(cr, c, kOutline);
            const double beak[] = {x + w * 0.86,  cy - h * 0.08, x + w,
                                   cy + h * 0.02, x + w * 0.86,  cy + h * 0.1};
            Paint::polygon(cr, beak, 3);
            Paint::outlined(cr, pal::orange, kOutline);
            cairo_move_to(cr, cx - w * 0.1, cy);
            cairo_curve_to(cr, cx - w * 0.2, y, cx + w * 0.1, y, cx + w * 0.05, cy - h * 0.05);
            Paint::outlined(cr, c.darker(0.15), kOutline);
            cairo_arc(cr, x + w * 0.72, cy - h * 0.1, 2, 0, 2 * M_PI);
            pal::outline.set(cr);
            cairo_fill(cr);
            break;
        }
        case Thing::Balloon: {
            double cx = x + w / 2;
            cairo_move_to(cr, cx, y + h * 0.7);
            cairo_curve_to(cr, cx - 6, y + h * 0.8, cx + 6, y + h * 0.9, cx, y + h);
            pal::outline.set(cr);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            Paint::ellipse(cr, cx, y + h * 0.36, w * 0.48, h * 0.34);
            Paint::outlined(cr, c, kOutline);
            Paint::ellipse(cr, cx - w * 0.15, y + h * 0.24, w * 0.1, h * 0.08);
            pal::white.alpha(0.6).set(cr);
            cairo_fill(cr);
            break;
        }
        case Thing::Kite: {
            double cx = x + w * 0.6, cy = y + h * 0.35;
            const double k[] = {cx, y, cx + w * 0.36, cy, cx, y + h * 0.7, cx - w * 0.36, cy};
            Paint::polygon(cr, k, 4);
            Paint::outlined(cr, c, kOutline);
            cairo_move_to(cr, cx, y);
            cairo_line_to(cr, cx, y + h * 0.7);
            cairo_move_to(cr, cx - w * 0.36, cy);
            cairo_line_to(cr, cx + w * 0.36, cy);
            pal::outline.set(cr);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_move_to(cr, cx, y + h * 0.7);
            cairo_curve_to(cr, cx - w * 0.3, y + h * 0.8, cx - w * 0.1, y + h * 0.9, x, y + h);
            cairo_stroke(cr);
            break;
        }
        case Thing::Tree: {
            double cx = x + w / 2;
            cairo_rectangle(cr, cx - w * 0.08, y + h * 0.6, w * 0.16, h * 0.4);
            Paint::outlined(cr, pal::brown, kOutline);
            if (o.style % 2 == 0) {
                cairo_arc(cr, cx, y + h * 0.38, w * 0.46, 0, 2 * M_PI);
                Paint::outlined(cr, c, kOutline);
                cairo_arc(cr, cx - w * 0.15, y + h * 0.28, w * 0.16, 0, 2 * M_PI);
                c.lighter(0.25).set(cr);
                cairo_fill(cr);
            } else {
                const double t[] = {cx, y, x + w, y + h * 0.72, x, y + h * 0.72};
                Paint::polygon(cr, t, 3);
                Paint::outlined(cr, c, kOutline);
            }
            if (detail) {
                const double spots[3][2] = {{-0.18, 0.4}, {0.16, 0.3}, {0.05, 0.52}};
                for (auto& s : spots) {
                    cairo_arc(cr, cx + s[0] * w, y + s[1] * h, w * 0.09, 0, 2 * M_PI);
                    Paint::outlined(cr, pal::red, kOutline);
                }
            }
            break;
        }
        default:
            body2(cr, o, c, detail);
            break;
    }
}

}  // namespace assetkit
