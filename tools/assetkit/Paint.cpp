/*
 * Supplies the cairo building blocks that the asset painters combine. The shape helpers only
 * append a closed outline to the current path, the gradient helpers only set the source, and
 * fillStroke and the outlined variants paint and use up the path. A caller therefore builds a
 * path, picks a source and then fills. The panel, gloss and shadow helpers do complete drawings
 * from these pieces.
 */
#include "assetkit/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetkit {

void Paint::roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius so that opposite corners cannot overlap: a 10 by 40 box asked for 8 gets
    // 5. A negative radius becomes 0.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new subpath, cairo_arc would draw a line from an earlier current point to the
    // first corner. The straight sides come from the lines that cairo_arc adds between the
    // corners.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Paint::star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                 double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The corners alternate between the outer and inner radius, 180 / points degrees apart.
        // With five points and the default rotation they lie at -90, -54, -18 and so on, so the
        // first tip points up.
        double a = (rotation + 180.0 * i / points) * M_PI / 180.0;
        double r = (i % 2 == 0) ? outer : inner;
        double px = cx + r * std::cos(a);
        double py = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

void Paint::heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Begins at the bottom tip, climbs round the left lobe to the notch at 0.3 s above the centre,
    // and returns down the right one.
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
}

void Paint::ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // An empty ellipse adds no path. A zero scale would also put the context into an error state.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path is not part of the saved state, so it survives the restore. Undoing the scale
    // before painting keeps a later outline evenly wide all round.
    cairo_restore(cr);
}

// Reads 2 * count numbers from xy, as x and y in turn.
void Paint::polygon(cairo_t* cr, const double* xy, int count) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            cairo_move_to(cr, xy[0], xy[1]);
        } else {
            cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
        }
    }
    cairo_close_path(cr);
}

// Uses up the path whether or not it strokes. With a stroke, the line width, join, cap and colour
// stay changed for the caller; a width of zero or less fills only.
void Paint::fillStroke(cairo_t* cr, const Colour& fill, const Colour& stroke, double width) {
    fill.set(cr);
    if (width > 0) {
        cairo_fill_preserve(cr);
        stroke.set(cr);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void Paint::outlined(cairo_t* cr, const Colour& fill, double width) {
    fillStroke(cr, fill, pal::outline, width);
}

void Paint::outlinedRect(cairo_t* cr, double x, double y, double w, double h, const Colour& fill,
                         double width) {
    cairo_rectangle(cr, x, y, w, h);
    outlined(cr, fill, width);
}

// The y values are in the user space at the time of the call, so transform first. Beyond either
// end the gradient continues with its end colour.
void Paint::vgrad(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void Paint::radial(cairo_t* cr, double cx, double cy, double r, const Colour& inner,
                   const Colour& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void Paint::shadow(Image& img, const Shape& shape, double blur, double dx, double dy, double alpha,
                   const Colour& colour) {
    // The shape is drawn on a separate canvas of equal size, because blurring img itself would
    // smear what is already there.
    Image mask(img.width(), img.height());
    cairo_t* m = mask.cr();
    cairo_translate(m, dx, dy);
    // The callback should only build a path; the colour and the fill follow here.
    shape(m);
    colour.alpha(alpha).set(m);
    cairo_fill(m);
    // The cast drops any fraction, so 3.7 blurs as 3.
    mask.blur(static_cast<int>(blur));
    cairo_t* cr = img.cr();
    cairo_save(cr);
    // The mask matches img pixel for pixel, so any transform on img has to be set aside while it
    // is copied.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, mask.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Paint::gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
    cairo_save(cr);
    roundRect(cr, x, y, w, h * 0.5, r);
    // Fades to 15 percent of the strength at mid height, for instance from 0.55 to 0.0825.
    vgrad(cr, y, y + h * 0.5, pal::white.alpha(strength), pal::white.alpha(strength * 0.15));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Paint::panel(cairo_t* cr, double x, double y, double w, double h, double r, const Colour& fill,
                  const Colour& border, double bw, bool withGloss, double lip) {
    cairo_save(cr);
    // Outer border with a darker lip at the bottom for depth.
    roundRect(cr, x, y, w, h, r);
    border.set(cr);
    cairo_fill(cr);
    if (lip > 0) {
        roundRect(cr, x + bw, y + bw, w - 2 * bw, h - 2 * bw, std::max(1.0, r - bw));
        fill.darker(0.28).set(cr);
        cairo_fill(cr);
    }
    // The face is shorter than the darker shape beneath it by lip. At (3, 3), 95 by 72, with a
    // border of 3 and a lip of 5, the dark shape covers y 6 to 72 and the face 6 to 67, so 5 rows
    // stay visible.
    double ix = x + bw, iy = y + bw, iw = w - 2 * bw, ih = h - 2 * bw - lip;
    roundRect(cr, ix, iy, iw, ih, std::max(1.0, r - bw));
    vgrad(cr, iy, iy + ih, fill.lighter(0.18), fill.darker(0.08));
    cairo_fill(cr);
    if (withGloss) {
        gloss(cr, ix + 3, iy + 2, iw - 6, ih - 2, std::max(1.0, r - bw - 2), 0.55);
    }
    cairo_restore(cr);
}

}  // namespace assetkit
