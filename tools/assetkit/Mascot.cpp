/*
 * Draws a round character with cairo in a space where the body radius is 1 and y grows downwards.
 * The main drawing method sets up that space, then paints from back to front: rear props, feet,
 * antenna, body, cheeks, eyes, mouth and front props. The face value selects the eyes, mouth and
 * props separately, so one expression is spread over three methods. Those helpers rely on the
 * scaled context and must run between its save and restore.
 */
#include "assetkit/Mascot.h"

#include <cmath>

#include "assetkit/Paint.h"

namespace assetkit {

namespace {
const Colour kLine = pal::outline;
constexpr double kW = 0.07;  // outline width in body radii
}  // namespace

// The gradient is set after the scaling, so it is squeezed together with the circle and fades to
// nothing exactly at the ellipse's edge. Both radii must be non-zero, because cairo cannot invert
// a zero scale and puts the context into an error state.
void Mascot::shadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Paint::radial(cr, 0, 0, 1, pal::black.alpha(0.45), pal::black.alpha(0.0));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The figure is larger than its body circle: the antenna's star reaches about 1.54 radii above the
// centre and the feet about 1.04 below, so callers must leave room. The radius must not be zero,
// for the same reason as in shadow.
void Mascot::draw(cairo_t* cr, double cx, double cy, double r, MascotFace face,
                  const Colour& body) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Line widths scale too: at a radius of 50, kW gives an outline of 3.5 pixels.
    cairo_scale(cr, r, r);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The rear pass comes before the body so that the body covers the inner ends of the raised
    // arms, which start at (0.7, -0.2), inside the circle.
    props(cr, face, false);
    // Feet.
    for (int s : {-1, 1}) {
        // The sign s mirrors each foot about the vertical axis. The body is painted later and
        // hides the upper part of both.
        Paint::ellipse(cr, 0.42 * s, 0.9, 0.26, 0.14);
        Paint::fillStroke(cr, body.darker(0.15), kLine, kW);
    }
    // Little antenna with a spark, the "glimmer".
    cairo_move_to(cr, 0.05, -0.92);
    // The curve starts inside the body circle and ends under the star, so both of its ends get
    // covered.
    cairo_curve_to(cr, 0.1, -1.15, 0.3, -1.2, 0.32, -1.3);
    kLine.set(cr);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    Paint::star(cr, 0.34, -1.34, 0.2, 0.09, 4, -90);
    Paint::fillStroke(cr, pal::white.mix(pal::yellow, 0.3), kLine, kW * 0.7);
    // Body with a soft top-left light.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The small inner circle lies up and to the left, which places the highlight there. The outer
    // radius of 1.1 is a little larger than the body, so the shading does not finish before the
    // edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.35, -0.45, 0.1, 0, 0, 1.1);
    Colour hi = body.lighter(0.55), lo = body.darker(0.02);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(g);
    cairo_fill_preserve(cr);
    kLine.set(cr);
    cairo_set_line_width(cr, kW);
    cairo_stroke(cr);
    // Belly patch.
    Paint::ellipse(cr, 0, 0.42, 0.5, 0.38);
    body.lighter(0.55).alpha(0.8).set(cr);
    cairo_fill(cr);
    // Cheeks.
    for (int s : {-1, 1}) {
        Paint::ellipse(cr, 0.58 * s, 0.12, 0.16, 0.1);
        pal::pink.alpha(0.55).set(cr);
        cairo_fill(cr);
    }
    eyes(cr, face);
    mouth(cr, face);
    props(cr, face, true);
    cairo_restore(cr);
}

// Happy and Completed get upward arcs, Tears and Failed get downward arcs with brows, and the
// remaining faces share the open eyes of the default case.
void Mascot::eyes(cairo_t* cr, MascotFace face) {
    kLine.set(cr);
    cairo_set_line_width(cr, kW * 1.2);
    for (int s : {-1, 1}) {
        double ex = 0.32 * s, ey = -0.2;
        switch (face) {
            case MascotFace::Happy:
            case MascotFace::Completed:
                cairo_move_to(cr, ex - 0.15, ey + 0.05);
                cairo_curve_to(cr, ex - 0.1, ey - 0.14, ex + 0.1, ey - 0.14, ex + 0.15, ey + 0.05);
                cairo_stroke(cr);
                break;
            case MascotFace::Tears:
            case MascotFace::Failed:
                cairo_move_to(cr, ex - 0.15, ey - 0.02);
                cairo_curve_to(cr, ex - 0.1, ey + 0.1, ex + 0.1, ey + 0.1, ex + 0.15, ey - 0.02);
                cairo_stroke(cr);
                // Worried brows.
                cairo_move_to(cr, ex - 0.14 * s, ey - 0.28);
                // For the right eye the brow runs from (0.18, -0.48) to (0.42, -0.4). The factor s
                // mirrors this on the left, so the inner ends are the higher ones on both sides.
                cairo_line_to(cr, ex + 0.1 * s, ey - 0.2);
                cairo_stroke(cr);
                break;
            default: {
                double ry = face == MascotFace::Surprised ? 0.2 : 0.16;
                Paint::ellipse(cr, ex, ey, 0.13, ry);
                Paint::fillStroke(cr, pal::white, kLine, kW);
                // Both pupils move right for Find, towards the magnifier that props draws on that
                // side.
                double px = face == MascotFace::Find ? ex + 0.04 : ex;
                Paint::ellipse(cr, px, ey + 0.02, 0.075,
                               face == MascotFace::Surprised ? 0.1 : 0.09);
                kLine.set(cr);
                cairo_fill(cr);
                // The glint sits up and to the left of the pupil, matching the light on the body.
                cairo_arc(cr, px - 0.03, ey - 0.03, 0.028, 0, 2 * M_PI);
                pal::white.set(cr);
                cairo_fill(cr);
                if (face == MascotFace::Surprised) {
                    cairo_move_to(cr, ex - 0.12, ey - 0.34);
                    cairo_curve_to(cr, ex - 0.04, ey - 0.42, ex + 0.06, ey - 0.42, ex + 0.12,
                                   ey - 0.36);
                    kLine.set(cr);
                    cairo_set_line_width(cr, kW);
                    cairo_stroke(cr);
                    cairo_set_line_width(cr, kW * 1.2);
                }
                break;
            }
        }
    }
    if (face == MascotFace::Tears) {
        // Done after both eyes so that the streams lie over them.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, 0.3 * s, -0.1);
            cairo_curve_to(cr, 0.4 * s, 0.1, 0.36 * s, 0.3, 0.44 * s, 0.5);
            cairo_curve_to(cr, 0.5 * s, 0.42, 0.5 * s, 0.2, 0.38 * s, -0.1);
            cairo_close_path(cr);
            Paint::fillStroke(cr, pal::sky.lighter(0.3), pal::blue, kW * 0.6);
        }
    }
}

// Star shares the open smile with Happy but keeps the open eyes of the default case in eyes.
void Mascot::mouth(cairo_t* cr, MascotFace face) {
    kLine.set(cr);
    cairo_set_line_width(cr, kW);
    switch (face) {
        case MascotFace::Happy:
        case MascotFace::Completed:
        case MascotFace::Star:
            cairo_move_to(cr, -0.26, 0.1);
            cairo_curve_to(cr, -0.2, 0.5, 0.2, 0.5, 0.26, 0.1);
            cairo_close_path(cr);
            Paint::fillStroke(cr, pal::red.darker(0.2), kLine, kW);
            // The smile's lowest point is at y 0.4, so the tongue, ending at 0.38, stays inside
            // it.
            Paint::ellipse(cr, 0, 0.32, 0.11, 0.06);
            pal::pink.set(cr);
            cairo_fill(cr);
            break;
        case MascotFace::Surprised:
            Paint::ellipse(cr, 0, 0.22, 0.1, 0.13);
            Paint::fillStroke(cr, pal::red.darker(0.3), kLine, kW);
            break;
        case MascotFace::Tears:
        case MascotFace::Failed:
            cairo_move_to(cr, -0.18, 0.3);
            cairo_curve_to(cr, -0.1, 0.16, 0.1, 0.16, 0.18, 0.3);
            cairo_stroke(cr);
            break;
        default:
            cairo_move_to(cr, -0.18, 0.12);
            cairo_curve_to(cr, -0.1, 0.28, 0.1, 0.28, 0.18, 0.12);
            cairo_stroke(cr);
            break;
    }
}

// Called once behind and once in front of the body. Each block tests the flag, so a prop appears
// in just one of the passes. Normal, Happy, Tears and Surprised have none.
void Mascot::props(cairo_t* cr, MascotFace face, bool front) {
    cairo_set_line_width(cr, kW);
    if (face == MascotFace::Find && front) {
        // A magnifier held up beside the face.
        cairo_move_to(cr, 0.78, 0.55);
        // The handle is stroked twice, dark at 0.16 and wood at 0.09, which leaves a rim of 0.035
        // on each side. The raised arms use the same method.
        cairo_line_to(cr, 1.12, 0.98);
        kLine.set(cr);
        cairo_set_line_width(cr, 0.16);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.78, 0.55);
        cairo_line_to(cr, 1.1, 0.95);
        pal::wood.set(cr);
        cairo_set_line_width(cr, 0.09);
        cairo_stroke(cr);
        cairo_arc(cr, 0.62, 0.3, 0.3, 0, 2 * M_PI);
        Paint::fillStroke(cr, pal::sky.lighter(0.6).alpha(0.75), kLine, kW);
        // fillStroke used up the path, so the circle is built again for the gold ring, which is
        // narrower than the dark one beneath it.
        cairo_arc(cr, 0.62, 0.3, 0.3, 0, 2 * M_PI);
        pal::gold.set(cr);
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
        cairo_arc(cr, 0.54, 0.2, 0.08, 0, 2 * M_PI);
        pal::white.alpha(0.8).set(cr);
        cairo_fill(cr);
    }
    if ((face == MascotFace::Completed || face == MascotFace::Star) && front) {
        // Star wears a large star centred over the top of the head, while Completed holds a
        // smaller one near the end of the right arm.
        double sx = face == MascotFace::Star ? 0.0 : 0.95;
        double sy = face == MascotFace::Star ? -1.05 : -0.55;
        double so = face == MascotFace::Star ? 0.5 : 0.36;
        Paint::star(cr, sx, sy, so, so * 0.45);
        Paint::fillStroke(cr, pal::gold, kLine, kW);
        Paint::star(cr, sx - so * 0.08, sy - so * 0.1, so * 0.45, so * 0.2);
        pal::white.alpha(0.45).set(cr);
        cairo_fill(cr);
    }
    if (face == MascotFace::Completed && !front) {
        // Raised arms.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, 0.7 * s, -0.2);
            cairo_line_to(cr, 1.05 * s, -0.75);
            kLine.set(cr);
            cairo_set_line_width(cr, 0.22);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.7 * s, -0.2);
            cairo_line_to(cr, 1.05 * s, -0.75);
            pal::yellow.darker(0.05).set(cr);
            cairo_set_line_width(cr, 0.12);
            cairo_stroke(cr);
        }
    }
    if (face == MascotFace::Default && front) {
        // A waving hand.
        cairo_arc(cr, -0.98, -0.1, 0.17, 0, 2 * M_PI);
        Paint::fillStroke(cr, pal::yellow, kLine, kW);
    }
    if (face == MascotFace::Failed && front) {
        // A small dizzy swirl above the head.
        cairo_arc(cr, -0.55, -0.95, 0.12, 0, 1.6 * M_PI);
        kLine.set(cr);
        cairo_stroke(cr);
        // Sweeps 1.6 pi like the first arc, but starts half a turn later.
        cairo_arc(cr, 0.55, -0.95, 0.12, M_PI, 2.6 * M_PI);
        cairo_stroke(cr);
    }
}

}  // namespace assetkit
