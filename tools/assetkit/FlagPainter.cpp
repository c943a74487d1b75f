/*
 * Paints small flags from plain shapes, choosing the drawing by a two-letter code. The draw method
 * moves the origin to the flag's corner and clips to its rectangle, so every branch works in
 * fractions of w and h and may paint past the edges. Later shapes cover earlier ones, which makes
 * the order of calls inside a branch part of the picture. The small helpers each set their own
 * colour and fill at once, leaving no path behind for the next shape.
 */
#include "assetkit/FlagPainter.h"

#include <cmath>

#include "assetkit/Colour.h"
#include "assetkit/Paint.h"

namespace assetkit {

namespace {
void box(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb) {
    cairo_rectangle(cr, x, y, w, h);
    Colour::hex(rgb).set(cr);
    cairo_fill(cr);
}
// Each stripe is half a unit taller than its share, so no seam shows between neighbours; the next
// stripe covers the excess. With h = 60 and three colours the stripes start at 0, 20 and 40 and
// are 20.5 high, and the clip in draw cuts off the last half unit.
void hstripes(cairo_t* cr, double w, double h, std::initializer_list<uint32_t> cols) {
    double n = static_cast<double>(cols.size()), i = 0;
    for (uint32_t c : cols) {
        box(cr, 0, h * i / n, w, h / n + 0.5, c);
        ++i;
    }
}
// Works like hstripes but across the width, with the same half-unit overlap hidden by the next
// stripe or the clip.
void vstripes(cairo_t* cr, double w, double h, std::initializer_list<uint32_t> cols) {
    double n = static_cast<double>(cols.size()), i = 0;
    for (uint32_t c : cols) {
        box(cr, w * i / n, 0, w / n + 0.5, h, c);
        ++i;
    }
}
// The inner radius is fixed at 0.4 of the outer one, so stars of different sizes keep the same
// shape.
void starAt(cairo_t* cr, double x, double y, double r, uint32_t c) {
    Paint::star(cr, x, y, r, r * 0.4);
    Colour::hex(c).set(cr);
    cairo_fill(cr);
}
}  // namespace

// The list is built once, on the first call, and shared afterwards. A code added here also needs a
// branch in draw, or it comes out as the plain grey fallback.
const std::vector<std::string>& FlagPainter::codes() {
    static const std::vector<std::string> all = {"us", "fr", "au", "cz", "ca", "es", "at",
                                                 "id", "kr", "gb", "jp", "de", "ae", "th",
                                                 "it", "br", "vn", "ch", "pt", "cn"};
    return all;
}

void FlagPainter::draw(cairo_t* cr, const std::string& code, double x, double y, double w,
                       double h) {
    // The save and the restore at the end keep the clip, origin, colour and line width from
    // reaching the caller. The path is not part of the saved state, so call this with no path
    // open, or it would join the clip rectangle.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    if (code == "us") {
        for (int i = 0; i < 13; ++i) {
            // Even stripes are red, so both the first (0) and the last (12) are red.
            box(cr, 0, h * i / 13, w, h / 13 + 0.5, i % 2 == 0 ? 0xB22234 : 0xFFFFFF);
        }
        // The canton is 7/13 high, so it ends exactly where the seventh stripe does.
        box(cr, 0, 0, w * 0.42, h * 7 / 13, 0x3C3B6E);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 5; ++c) {
                // Adding 0.5 puts each star in the middle of its grid cell: the five columns sit
                // at 0.1, 0.3, 0.5, 0.7 and 0.9 of the canton's width.
                starAt(cr, w * 0.42 * (c + 0.5) / 5, h * 7 / 13 * (r + 0.5) / 4, h * 0.04,
                       0xFFFFFF);
            }
        }
    } else if (code == "fr") {
        vstripes(cr, w, h, {0x0055A4, 0xFFFFFF, 0xEF4135});
    } else if (code == "it") {
        vstripes(cr, w, h, {0x009246, 0xFFFFFF, 0xCE2B37});
    } else if (code == "de") {
        hstripes(cr, w, h, {0x000000, 0xDD0000, 0xFFCE00});
    } else if (code == "at") {
        hstripes(cr, w, h, {0xED2939, 0xFFFFFF, 0xED2939});
    } else if (code == "id") {
        hstripes(cr, w, h, {0xCE1126, 0xFFFFFF});
    } else if (code == "th") {
        // Three nested boxes give five bands. Red stays visible in the outer sixths, white in the
        // next sixths, and the dark band fills the middle third.
        box(cr, 0, 0, w, h, 0xA51931);
        box(cr, 0, h / 6, w, h * 4 / 6, 0xF4F5F8);
        box(cr, 0, h / 3, w, h / 3, 0x2D2A4A);
    } else if (code == "es") {
        // Naming the middle colour twice makes its band twice as high as the outer ones, a ratio
        // of 1:2:1. The Canadian flag uses the same trick across the width.
        hstripes(cr, w, h, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B});
        box(cr, w * 0.22, h * 0.35, w * 0.1, h * 0.3, 0xAA151B);
    } else if (code == "cz") {
        hstripes(cr, w, h, {0xFFFFFF, 0xD7141A});
        const double tri[] = {0, 0, w * 0.5, h * 0.5, 0, h};
        Paint::polygon(cr, tri, 3);
        Colour::hex(0x11457E).set(cr);
        cairo_fill(cr);
    } else if (code == "ca") {
        vstripes(cr, w, h, {0xD52B1E, 0xFFFFFF, 0xFFFFFF, 0xD52B1E});
        Paint::star(cr, w / 2, h * 0.52, h * 0.3, h * 0.14, 7);
        Colour::hex(0xD52B1E).set(cr);
        cairo_fill(cr);
    } else if (code == "jp") {
        box(cr, 0, 0, w, h, 0xFFFFFF);
        cairo_arc(cr, w / 2, h / 2, h * 0.3, 0, 2 * M_PI);
        Colour::hex(0xBC002D).set(cr);
        cairo_fill(cr);
    } else if (code == "kr") {
        box(cr, 0, 0, w, h, 0xFFFFFF);
        // Cairo's y axis points down, so the angles from pi to 2 pi trace the upper half of the
        // disc and 0 to pi the lower half. The fill closes each half along its diameter.
        cairo_arc(cr, w / 2, h / 2, h * 0.25, M_PI, 2 * M_PI);
        Colour::hex(0xCD2E3A).set(cr);
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, h * 0.25, 0, M_PI);
        Colour::hex(0x0047A0).set(cr);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            // The index runs top left, top right, bottom left, bottom right. Corners 0 and 3 share
            // one tilt and 1 and 2 the opposite one, so diagonal partners lie parallel.
            double cx = i % 2 == 0 ? w * 0.17 : w * 0.83;
            double cy = i < 2 ? h * 0.22 : h * 0.78;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, (i == 0 || i == 3) ? -0.98 : 0.98);
            for (int b = 0; b < 3; ++b) {
                // The bars start at -0.1, -0.03 and 0.04 of h, and each is 0.045 h high, which
                // leaves gaps of 0.025 h. All three are gathered into one path and filled
                // together.
                cairo_rectangle(cr, -h * 0.12, -h * 0.1 + b * h * 0.07, h * 0.24, h * 0.045);
            }
            Colour::hex(0x000000).set(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else if (code == "gb" || code == "au") {
        box(cr, 0, 0, w, h, 0x012169);
        // Both flags share the crosses; for "au" they are confined to the top left quarter by
        // halving the two sizes.
        double uw = code == "au" ? w / 2 : w, uh = code == "au" ? h / 2 : h;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, uw, uh);
        cairo_move_to(cr, uw, 0);
        cairo_line_to(cr, 0, uh);
        Colour::hex(0xFFFFFF).set(cr);
        cairo_set_line_width(cr, uh * 0.2);
        cairo_stroke(cr);
        // Stroking used up the path, so the diagonals are traced again for the narrower red lines,
        // which leave a white border on both sides.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, uw, uh);
        cairo_move_to(cr, uw, 0);
        cairo_line_to(cr, 0, uh);
        Colour::hex(0xC8102E).set(cr);
        cairo_set_line_width(cr, uh * 0.07);
        cairo_stroke(cr);
        // The upright crosses must follow the diagonals to cover them at the centre. White spans
        // 0.42 to 0.58 of the width and red 0.455 to 0.545, both centred on 0.5.
        box(cr, uw * 0.42, 0, uw * 0.16, uh, 0xFFFFFF);
        box(cr, 0, uh * 0.36, uw, uh * 0.28, 0xFFFFFF);
        box(cr, uw * 0.455, 0, uw * 0.09, uh, 0xC8102E);
        box(cr, 0, uh * 0.41, uw, uh * 0.18, 0xC8102E);
        if (code == "au") {
            starAt(cr, w * 0.25, h * 0.75, h * 0.12, 0xFFFFFF);
            starAt(cr, w * 0.75, h * 0.22, h * 0.06, 0xFFFFFF);
            starAt(cr, w * 0.62, h * 0.5, h * 0.06, 0xFFFFFF);
            starAt(cr, w * 0.86, h * 0.45, h * 0.06, 0xFFFFFF);
            starAt(cr, w * 0.75, h * 0.82, h * 0.06, 0xFFFFFF);
        }
    } else if (code == "ae") {
        hstripes(cr, w, h, {0x00732F, 0xFFFFFF, 0x000000});
        box(cr, 0, 0, w * 0.26, h, 0xFF0000);
    } else if (code == "br") {
        box(cr, 0, 0, w, h, 0x009C3B);
        const double d[] = {w * 0.08, h / 2, w / 2, h * 0.1, w * 0.92, h / 2, w / 2, h * 0.9};
        Paint::polygon(cr, d, 4);
        Colour::hex(0xFFDF00).set(cr);
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, h * 0.24, 0, 2 * M_PI);
        Colour::hex(0x002776).set(cr);
        cairo_fill(cr);
        // The band is part of a large circle centred low on the flag. Its top is at 0.9 h - 0.48 h
        // = 0.42 h, and the two angles lie almost evenly about straight up.
        cairo_arc(cr, w / 2, h * 0.9, h * 0.48, -2.2, -0.94);
        Colour::hex(0xFFFFFF).set(cr);
        cairo_set_line_width(cr, h * 0.05);
        cairo_stroke(cr);
    } else if (code == "vn") {
        box(cr, 0, 0, w, h, 0xDA251D);
        starAt(cr, w / 2, h * 0.53, h * 0.32, 0xFFFF00);
    } else if (code == "cn") {
        box(cr, 0, 0, w, h, 0xDE2910);
        starAt(cr, w * 0.17, h * 0.27, h * 0.16, 0xFFDE00);
        starAt(cr, w * 0.33, h * 0.1, h * 0.05, 0xFFDE00);
        starAt(cr, w * 0.4, h * 0.2, h * 0.05, 0xFFDE00);
        starAt(cr, w * 0.4, h * 0.35, h * 0.05, 0xFFDE00);
        starAt(cr, w * 0.33, h * 0.45, h * 0.05, 0xFFDE00);
    } else if (code == "ch") {
        box(cr, 0, 0, w, h, 0xDA291C);
        // Both bars are sized from h alone, 0.6 h by 0.18 h, so the cross stays regular whatever
        // the flag's width.
        box(cr, w / 2 - h * 0.09, h * 0.2, h * 0.18, h * 0.6, 0xFFFFFF);
        box(cr, w / 2 - h * 0.3, h * 0.41, h * 0.6, h * 0.18, 0xFFFFFF);
    } else if (code == "pt") {
        box(cr, 0, 0, w, h, 0xFF0000);
        box(cr, 0, 0, w * 0.4, h, 0x006600);
        // The disc is centred on the line where green meets red, so it must come after both
        // fields.
        cairo_arc(cr, w * 0.4, h / 2, h * 0.2, 0, 2 * M_PI);
        Colour::hex(0xFFCC00).set(cr);
        cairo_fill(cr);
        Paint::roundRect(cr, w * 0.4 - h * 0.09, h * 0.38, h * 0.18, h * 0.22, h * 0.04);
        Colour::hex(0xFFFFFF).set(cr);
        cairo_fill(cr);
    } else {
        // An unknown code is not an error; it gives a grey rectangle.
        box(cr, 0, 0, w, h, 0xCCCCCC);
    }
    cairo_restore(cr);
}

}  // namespace assetkit
