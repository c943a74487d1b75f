/*
 * Paints the parts of a user interface, such as buttons, frames, ribbons, stamps and glows, onto
 * an image through its cairo context. Most shapes take their size from the image, and are built by
 * painting layers from the back to the front, so the order of the calls decides what is seen. The
 * icon stamp and the emblem reuse the word stamp and the ribbon with an empty text, then add their
 * symbols on top.
 */
#include "assetkit/UiKit.h"

#include <algorithm>
#include <cmath>

#include "assetkit/Paint.h"

namespace assetkit {

void UiKit::button(Image& img, const Colour& fill, double radius) {
    double w = img.width(), h = img.height();
    Paint::panel(img.cr(), 1, 1, w - 2, h - 2, radius, fill, pal::outline, 3, true, 5);
}

void UiKit::roundButton(Image& img, const Colour& fill, Icon ic, const Colour& tint) {
    double w = img.width(), h = img.height();
    // The margin of 4 leaves room for the shadow. On a 64 pixel image the radius is 28, and the
    // coloured disc of 25 leaves an outline ring of 3.
    double r = std::min(w, h) / 2 - 4;
    cairo_t* cr = img.cr();
    Paint::shadow(
        img, [&](cairo_t* c) { cairo_arc(c, w / 2, h / 2, r, 0, 2 * M_PI); }, 4, 0, 2, 0.35);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    Paint::fillStroke(cr, pal::outline, pal::outline, 0);
    cairo_arc(cr, w / 2, h / 2, r - 3, 0, 2 * M_PI);
    Paint::vgrad(cr, h / 2 - r, h / 2 + r, fill.lighter(0.25), fill.darker(0.15));
    cairo_fill(cr);
    cairo_save(cr);
    // The shine spans from 0.83 down to 0.07 of the radius above the centre, so it stays in the
    // upper half. The icon comes later and isn't dimmed by it.
    Paint::ellipse(cr, w / 2, h / 2 - r * 0.45, r * 0.7, r * 0.38);
    pal::white.alpha(0.35).set(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    Icons::draw(cr, ic, w / 2, h / 2, r * 1.5, tint);
}

void UiKit::frame(Image& img, const Colour& wood, const Colour& inner, double radius,
                  double border) {
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    // Each layer covers all but the rim of the one before. With a border of 20, the outline shows
    // for 3 pixels, the wood up to 18, a dark line up to 20, and then the inner colour. The radius
    // should be above 5 and the border above 6, or the highlight strip gets a negative size.
    Paint::roundRect(cr, 1, 1, w - 2, h - 2, radius);
    pal::outline.set(cr);
    cairo_fill(cr);
    Paint::roundRect(cr, 4, 4, w - 8, h - 8, radius - 3);
    Paint::vgrad(cr, 4, h - 4, wood.lighter(0.2), wood.darker(0.1));
    cairo_fill(cr);
    Paint::roundRect(cr, 6, 6, w - 12, border - 6, radius - 5);
    pal::white.alpha(0.25).set(cr);
    cairo_fill(cr);
    Paint::roundRect(cr, border - 2, border - 2, w - 2 * border + 4, h - 2 * border + 4,
                     radius * 0.5);
    pal::outline.alpha(0.7).set(cr);
    cairo_fill(cr);
    Paint::roundRect(cr, border, border, w - 2 * border, h - 2 * border, radius * 0.45);
    inner.set(cr);
    cairo_fill(cr);
}

void UiKit::plate(Image& img, const Colour& fill, const Colour& edge, double radius, double ew) {
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    Paint::roundRect(cr, 1, 1, w - 2, h - 2, radius);
    edge.set(cr);
    cairo_fill(cr);
    // Taking the edge width off the radius keeps the inner corners parallel to the outer ones; a
    // wide edge stops at a radius of 1.
    Paint::roundRect(cr, 1 + ew, 1 + ew, w - 2 - 2 * ew, h - 2 - 2 * ew,
                     std::max(1.0, radius - ew));
    // Darker at the top and lighter at the bottom, the reverse of the frame and the ribbon, which
    // makes the plate look sunken.
    Paint::vgrad(cr, 1 + ew, h - 1 - ew, fill.darker(0.06), fill.lighter(0.08));
    cairo_fill(cr);
}

void UiKit::icon(Image& img, Icon ic, const Colour& tint, double share) {
    double s = std::min(img.width(), img.height()) * share;
    Icons::draw(img.cr(), ic, img.width() / 2.0, img.height() / 2.0, s, tint);
}

void UiKit::ribbon(Image& img, const Colour& fill, const std::string& text, double textSize) {
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    // At 400 by 80 this is 40. The left tail then runs from 2 to 66 with its notch at 26, and the
    // body, painted later from 40 on, covers the inner end.
    double tail = std::min(h * 0.5, w * 0.12);
    for (int s : {-1, 1}) {
        double x0 = s < 0 ? 2 : w - 2;
        const double pts[] = {
            x0, h * 0.3, x0 - s * (tail * 1.6), h * 0.3, x0 - s * (tail * 1.6), h - 4,
            x0, h - 4,   x0 - s * tail * 0.6,   h * 0.65};
        Paint::polygon(cr, pts, 5);
        Paint::fillStroke(cr, fill.darker(0.3), pal::outline, 3);
    }
    Paint::roundRect(cr, tail, 3, w - 2 * tail, h * 0.8, 10);
    Paint::vgrad(cr, 3, h * 0.8, fill.lighter(0.25), fill.darker(0.1));
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Paint::gloss(cr, tail + 4, 5, w - 2 * tail - 8, h * 0.8 - 4, 8, 0.45);
    if (!text.empty()) {
        // The class name is needed because the parameter hides the method. A size of 0 or less
        // means 0.45 of the height, and the y given is the middle of the body, not of the image.
        UiKit::text(img, text, w / 2, 3 + h * 0.4, textSize > 0 ? textSize : h * 0.45, pal::white,
                    pal::outline, 3, Face::Display, w - 2 * tail - 16);
    }
}

void UiKit::stamp(Image& img, const Colour& ink, Icon symbol) {
    // Draws just the rings, as the word is empty and the size goes unused. That call restores the
    // context, so the centre and the tilt of -0.2 are set again below and must match it.
    stamp(img, ink, std::string(), 0);
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.2);
    Icons::draw(cr, symbol, 0, 0, std::min(w, h) * 0.56, ink);
    cairo_restore(cr);
}

void UiKit::emblem(Image& img, const std::vector<Icon>& symbols, const Colour& fill,
                   const Colour& symbolTint) {
    ribbon(img, fill, std::string(), 0);
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    double n = static_cast<double>(symbols.size());
    // Symbols share 0.6 of the width but stand no further apart than 0.78 of the height. Three on
    // a 300 by 100 image are 60 apart, at 90, 150 and 210. The lower bound of 1 avoids dividing by
    // zero for an empty list.
    double step = std::min(h * 0.78, (w * 0.6) / std::max(1.0, n));
    for (size_t i = 0; i < symbols.size(); ++i) {
        double cx = w / 2 + (static_cast<double>(i) - (n - 1) / 2) * step;
        // The middle symbol stands taller, as on a podium.
        bool middle = symbols.size() % 2 == 1 && i == symbols.size() / 2;
        Icons::draw(cr, symbols[i], cx, h * 0.42, h * (middle ? 0.78 : 0.62), symbolTint);
    }
}

void UiKit::stamp(Image& img, const Colour& ink, const std::string& word, double size) {
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    double r = std::min(w, h) / 2 - 3;
    cairo_save(cr);
    // With the origin at the centre, the rings and the word turn together about it.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.2);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    pal::white.alpha(0.55).set(cr);
    cairo_fill_preserve(cr);
    ink.set(cr);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    TextStyle st;
    st.face = Face::Display;
    st.size = size;
    st.fill = ink;
    // Narrower than the inner ring, whose diameter is 1.56 times r.
    st.maxWidth = r * 1.45;
    if (!word.empty()) {
        FontBook::get().draw(cr, word, 0, 0, st);
    }
    cairo_restore(cr);
}

void UiKit::banner(Image& img, const std::string& word, const Colour& fill, const Colour& outline) {
    double w = img.width(), h = img.height();
    // The letters get an image of their own because they serve as a mask later, and the shadow
    // gets another so that the blur leaves the letters sharp.
    Image layer(img.width(), img.height());
    TextStyle st;
    st.face = Face::Display;
    st.size = h * 0.7;
    st.fill = fill;
    st.outline = outline;
    st.outlineWidth = h * 0.07;
    st.maxWidth = w - 24;
    FontBook::get().draw(layer.cr(), word, w / 2, h / 2, st);
    Image sh(img.width(), img.height());
    TextStyle ss = st;
    ss.fill = pal::black.alpha(0.5);
    ss.outline = pal::black.alpha(0.5);
    FontBook::get().draw(sh.cr(), word, w / 2, h / 2 + 4, ss);
    sh.blur(6);
    cairo_t* cr = img.cr();
    cairo_set_source_surface(cr, sh.surface(), 0, 0);
    cairo_paint(cr);
    layer.flush();
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint(cr);
    // A light sweep over the upper half of the letters.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.48);
    cairo_clip(cr);
    cairo_mask_surface(cr, layer.surface(), 0, 0);
    cairo_restore(cr);
    cairo_save(cr);
    // The gradient is the paint and the letters are the mask, so the light falls on the letters
    // alone and fades out at half height.
    Paint::vgrad(cr, 0, h * 0.5, pal::white.alpha(0.35), pal::white.alpha(0.0));
    cairo_mask_surface(cr, layer.surface(), 0, 0);
    cairo_restore(cr);
}

void UiKit::disc(Image& img, const Colour& fill, const Colour& ring, double rw) {
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    double r = std::min(w, h) / 2 - 1;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    ring.set(cr);
    cairo_fill(cr);
    // The ring disc is already full size, so without a ring width the whole disc keeps the ring
    // colour.
    if (rw > 0) {
        cairo_arc(cr, w / 2, h / 2, r - rw, 0, 2 * M_PI);
        fill.set(cr);
        cairo_fill(cr);
    }
}

void UiKit::glow(Image& img, const Colour& c, double strength) {
    double w = img.width(), h = img.height();
    cairo_t* cr = img.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Scaling by half of each side turns the unit circle into an ellipse that fills the image.
    cairo_scale(cr, w / 2, h / 2);
    Paint::radial(cr, 0, 0, 1, c.alpha(strength), c.alpha(0));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 0, 0);
        // Twelve rays, 30 degrees apart and 0.16 radians wide. The arc adds the line out from the
        // centre itself.
        cairo_arc(cr, 0, 0, 1, a - 0.08, a + 0.08);
        cairo_close_path(cr);
    }
    Paint::radial(cr, 0, 0, 1, pal::white.alpha(strength * 0.6), pal::white.alpha(0));
    cairo_fill(cr);
    cairo_restore(cr);
}

void UiKit::mascot(Image& img, MascotFace face, const Colour& body, bool withShadow) {
    double w = img.width(), h = img.height();
    double extraTop = (face == MascotFace::Star) ? 0.28 : 0.18;
    // Leaves headroom above the body, more for the star face. A 256 square with another face gives
    // min(102.4, 100) = 100 and a centre at 146, so the body spans 46 to 246.
    double r = std::min(w / 2.5, h / (2.0 + extraTop * 2 + 0.2));
    double cy = h / 2 + r * extraTop;
    if (withShadow) {
        Mascot::shadow(img.cr(), w / 2, cy + r * 0.98, r * 0.9, r * 0.16);
    }
    Mascot::draw(img.cr(), w / 2, cy, r, face, body);
}

void UiKit::text(Image& img, const std::string& t, double x, double y, double size,
                 const Colour& fill, const Colour& outline, double ow, Face face, double maxW) {
    TextStyle st;
    st.face = face;
    st.size = size;
    st.fill = fill;
    st.outline = outline;
    st.outlineWidth = ow;
    st.maxWidth = maxW;
    FontBook::get().draw(img.cr(), t, x, y, st);
}

void UiKit::softPanel(Image& img, double x, double y, double w, double h, double r,
                      const Colour& fill, const Colour& border, double bw) {
    // The shadow is cast from the same shape as the panel and has to be painted before it.
    Paint::shadow(
        img, [&](cairo_t* c) { Paint::roundRect(c, x, y, w, h, r); }, 8, 0, 4, 0.35);
    cairo_t* cr = img.cr();
    Paint::roundRect(cr, x, y, w, h, r);
    Paint::vgrad(cr, y, y + h, fill.lighter(0.12), fill.darker(0.06));
    cairo_fill_preserve(cr);
    border.set(cr);
    cairo_set_line_width(cr, bw);
    // The border is centred on the edge, so half of its width lies outside the given box.
    cairo_stroke(cr);
}

}  // namespace assetkit
