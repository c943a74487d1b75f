/*
 * Hands an AssetList one entry per picture: a path, a pixel size, a description and a lambda that
 * paints it with Cairo. add() registers the login and tutorial pictures itself, then calls
 * addStage() and addShutter() for the rest. Inside a painter the order of calls decides what
 * covers what, since each fill or stroke lies over the earlier ones. Whatever a painter needs from
 * the function that registers it is captured by copy, so it does not depend on that function's
 * locals. The shutter geometry is worked out before registration because it decides the picture
 * size, and the painter then reuses the same points.
 */
#include "assetkit/ScreenAssets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assetkit/CityCatalog.h"
#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/Rng.h"
#include "assetkit/UiKit.h"

namespace assetkit {

namespace {

// A cheerful world backdrop: sky, hills and a row of famous silhouettes.
void worldBackdrop(Image& img, uint64_t seed, bool evening) {
    // Layers go down from far to near: sky, clouds, landmarks, then the hill in front of them. All
    // random values come from one seeded sequence, so adding or removing a draw also shifts
    // everything placed at random after it.
    cairo_t* cr = img.cr();
    double w = img.width(), h = img.height();
    Colour top = evening ? Colour::hex(0x5B5BD6) : Colour::hex(0x5AB8FF);
    Colour bottom = evening ? Colour::hex(0xFFB38A) : Colour::hex(0xDDF4FF);
    Paint::vgrad(cr, 0, h, top, bottom);
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        double cx = rng.range(0, w), cy = rng.range(h * 0.08, h * 0.4), s = rng.range(30, 60);
        // Four overlapping circles make one cloud. With s = 40 the centres lie at -42, -14, 14 and
        // 42 from cx, and the radii alternate between 20 and 24, so neighbours 28 apart merge. The
        // odd circles sit 6 pixels lower.
        for (int k = 0; k < 4; ++k) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + (k - 1.5) * s * 0.7, cy + (k % 2) * s * 0.15,
                      s * (0.5 + 0.1 * (k % 2)), 0, 2 * M_PI);
        }
        // One fill for all four circles keeps the cloud evenly translucent; filling them one by
        // one would show darker overlaps.
        pal::white.alpha(0.85).set(cr);
        cairo_fill(cr);
    }
    const auto& cities = CityCatalog::all();
    for (int i = 0; i < 9; ++i) {
        // Stepping by 5 modulo 24 picks cities 0, 5, 10, 15, 20, 1, 6, 11 and 16, so no city
        // appears twice in the row. The catalogue must hold at least 24 cities with four landmarks
        // each.
        const Landmark& lm =
            cities[static_cast<size_t>(i * 5 % 24)].landmarks[static_cast<size_t>(i % 4)];
        double lw = rng.range(90, 130), lh = rng.range(150, 230);
        // Each landmark gets a ninth of the width, about 107 pixels of 960, moved by up to 10
        // either way. Widths run from 90 to 130, so neighbours may overlap.
        double x = i * (w / 9.0) + rng.range(-10, 10);
        LandmarkPainter::draw(cr, lm.kind, x, h * 0.78 - lh, lw, lh, lm.colour.mix(top, 0.35), 2.5);
    }
    // The ridge waves 14 pixels around 0.76 of the height while the landmarks stand at 0.78, so
    // the hill has to be painted after them to hide their feet. The path then runs round the
    // bottom corners to close the shape.
    cairo_move_to(cr, 0, h * 0.78);
    for (int x = 0; x <= 12; ++x) {
        cairo_line_to(cr, w * x / 12, h * 0.76 + std::sin(x * 1.3) * 14);
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    Paint::vgrad(cr, h * 0.74, h, pal::green.lighter(0.15), pal::green.darker(0.2));
    // Keeps the path, because the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void ScreenAssets::add(AssetList& list) {
    list.picture("images/login/bg.jpg", 960, 640,
                 "title backdrop: sky, clouds, hills and landmark silhouettes",
                 [](Image& img) { worldBackdrop(img, 11, false); });
    list.picture("images/login/logo.png", 560, 260,
                 "game logo: GlimmerGallery lettering with the mascot", [](Image& img) {
                     cairo_t* cr = img.cr();
                     UiKit::softPanel(img, 40, 70, 480, 150, 60, pal::cream, pal::outline, 5);
                     // The lettering goes on a layer of its own with the logo's size, so painting
                     // it at 0,0 keeps every coordinate. The mascot and stars come later and
                     // therefore lie over the letters.
                     Image word(560, 260);
                     UiKit::text(word, "Glimmer", 280, 112, 70, pal::orange, pal::outline, 7);
                     UiKit::text(word, "Gallery", 300, 178, 62, pal::sky, pal::outline, 7);
                     word.flush();
                     cairo_set_source_surface(cr, word.surface(), 0, 0);
                     cairo_paint(cr);
                     Mascot::draw(cr, 78, 170, 44, MascotFace::Find);
                     Paint::star(cr, 480, 70, 30, 13);
                     Paint::fillStroke(cr, pal::gold, pal::outline, 4);
                     Paint::star(cr, 520, 120, 16, 7);
                     Paint::fillStroke(cr, pal::yellow, pal::outline, 3);
                 });

    list.picture("images/tutorial/cbg.png", 100, 100,
                 "nine-slice speech box (insets 20,20,60,60 and 25,25,50,50)",
                 [](Image& img) { UiKit::plate(img, pal::white, pal::outline, 22, 3); });
    list.picture("images/tutorial/btn.png", 150, 56, "small green tutorial button",
                 [](Image& img) { UiKit::button(img, pal::green, 16); });
    list.picture("images/tutorial/arrow_01.png", 90, 60, "big bobbing arrow pointing right",
                 [](Image& img) { Icons::draw(img.cr(), Icon::Arrow, 45, 30, 84, pal::yellow); });
    list.picture("images/tutorial/arrow_02.png", 32, 26, "small label pointer pointing right",
                 [](Image& img) {
                     // Three x,y pairs; the count passed to polygon is points, not numbers. The
                     // 3-pixel margin leaves room for the outer half of the 2.5-pixel outline.
                     const double p[] = {3, 3, 29, 13, 3, 23};
                     Paint::polygon(img.cr(), p, 3);
                     Paint::fillStroke(img.cr(), pal::white, pal::outline, 2.5);
                 });
    addStage(list);
    addShutter(list);
}

void ScreenAssets::addStage(AssetList& list) {
    // Shared painter of both stage backdrops. The flag picks the colours and the random seed, so
    // the two differ in their scattered stars as well as in tint.
    auto stageBg = [](Image& img, bool landmark) {
        cairo_t* cr = img.cr();
        double w = img.width(), h = img.height();
        Colour a = landmark ? Colour::hex(0x3A2A7A) : Colour::hex(0x2E6FBF);
        Colour b = landmark ? Colour::hex(0x8E5BD8) : Colour::hex(0x5AB8FF);
        Paint::radial(cr, w / 2, h / 2, w * 0.65, b, a);
        cairo_paint(cr);
        // Eighteen wedges of 10 degrees start every 20 degrees, leaving equal gaps between the
        // rays. The radius is the full width, 1080, well past the 628 pixels from the centre to a
        // corner, so no ray ends inside the picture.
        for (int i = 0; i < 18; ++i) {
            double ang = i * M_PI / 9;
            cairo_move_to(cr, w / 2, h / 2);
            cairo_arc(cr, w / 2, h / 2, w, ang, ang + M_PI / 18);
            cairo_close_path(cr);
        }
        pal::white.alpha(0.06).set(cr);
        cairo_fill(cr);
        Rng rng(landmark ? 7 : 5);
        // Each star is filled on its own because each has its own opacity.
        for (int i = 0; i < 40; ++i) {
            Paint::star(cr, rng.range(0, w), rng.range(0, h), rng.range(3, 8), 2);
            pal::white.alpha(rng.range(0.2, 0.5)).set(cr);
            cairo_fill(cr);
        }
    };
    list.picture("images/stage/stage_bg.png", 1080, 640, "match stage backdrop, blue rays",
                 [stageBg](Image& img) { stageBg(img, false); });
    list.picture("images/stage/landmark_bg.png", 1080, 640, "landmark stage backdrop, violet rays",
                 [stageBg](Image& img) { stageBg(img, true); });
    list.picture("images/stage/stage_stroke.png", 100, 100,
                 "nine-slice picture frame, open centre (insets 20,20,60,60)", [](Image& img) {
                     cairo_t* cr = img.cr();
                     // Under the even-odd rule two nested rectangles fill just the band between
                     // them, which leaves the centre open. The dark band runs from 1 to 9 pixels
                     // in and the white one from 3 to 7, so a 2-pixel dark line stays visible on
                     // both sides of the white. Both lie within the 20-pixel corners that a
                     // nine-slice keeps unstretched.
                     Paint::roundRect(cr, 1, 1, 98, 98, 12);
                     Paint::roundRect(cr, 9, 9, 82, 82, 5);
                     cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                     pal::outline.set(cr);
                     cairo_fill(cr);
                     Paint::roundRect(cr, 3, 3, 94, 94, 10);
                     Paint::roundRect(cr, 7, 7, 86, 86, 6);
                     pal::white.set(cr);
                     cairo_fill(cr);
                 });
    list.picture("images/stage/time_out.png", 200, 200,
                 "nine-slice red warning glow around the screen edge (insets 95,95,10,10)",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     // Builds the glow from 40 rings, each 2 pixels wide. A ring's inner edge has
                     // the size and corner radius of the next ring's outer edge, so they meet
                     // without gaps. The last one ends 80 pixels in, which leaves the middle clear
                     // and keeps the fade inside the 95-pixel insets.
                     for (int i = 0; i < 40; ++i) {
                         double inset = i * 2.0;
                         Paint::roundRect(cr, inset, inset, 200 - 2 * inset, 200 - 2 * inset,
                                          std::max(2.0, 30 - inset));
                         Paint::roundRect(cr, inset + 2, inset + 2, 196 - 2 * inset,
                                          196 - 2 * inset, std::max(2.0, 28 - inset));
                         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                         // The squared falloff fades quickly at first and gently towards the
                         // middle: 0.75 at the edge, about 0.19 at ring 20 and almost nothing at
                         // ring 39.
                         pal::red.alpha(0.75 * std::pow(1 - i / 40.0, 2)).set(cr);
                         cairo_fill(cr);
                     }
                 });
    list.picture("images/stage/stage_wrong.png", 44, 44, "red miss cross",
                 [](Image& img) { UiKit::icon(img, Icon::Cross, pal::red, 1.1); });
    list.picture("images/stage/stage_pointer.png", 48, 48, "green found-marker ring",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     cairo_arc(cr, 24, 24, 19, 0, 2 * M_PI);
                     pal::outline.set(cr);
                     // A wide dark stroke with a narrower green one on the same path gives a rim
                     // on both sides. At radius 19 the dark ring spans 15 to 23 and the green
                     // 16.75 to 21.25, which just fits the 24 pixels from centre to edge.
                     cairo_set_line_width(cr, 8);
                     cairo_stroke_preserve(cr);
                     pal::green.lighter(0.2).set(cr);
                     cairo_set_line_width(cr, 4.5);
                     cairo_stroke(cr);
                 });
    list.picture("images/stage/icon_check2.png", 28, 28, "green check",
                 [](Image& img) { UiKit::icon(img, Icon::Check, pal::green, 1.0); });
    list.picture("images/stage/effect_hint.png", 120, 120, "golden hint ring", [](Image& img) {
        cairo_t* cr = img.cr();
        cairo_arc(cr, 60, 60, 48, 0, 2 * M_PI);
        // Same two-stroke ring as the found marker: dark from 43 to 53, gold from 45 to 51, so a
        // 2-pixel rim shows on each side.
        pal::outline.set(cr);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        pal::gold.set(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
    list.picture("images/stage/effect_hint_glow.png", 150, 150, "soft golden glow",
                 [](Image& img) { UiKit::glow(img, pal::gold); });
    list.picture("images/stage/time_bg.png", 34, 524, "clock bar track",
                 [](Image& img) { UiKit::plate(img, Colour::hex(0x2B2450), pal::outline, 14, 3); });
    list.picture("images/stage/time_bar.png", 20, 510, "clock bar fill, green to red",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     Paint::roundRect(cr, 0, 0, 20, 510, 9);
                     // The gradient is laid over the full 510 pixels, with green at the top,
                     // yellow at 306 and red at the bottom. Changing the bar's height means
                     // changing the end point here too.
                     cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 510);
                     cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.76, 0.29);
                     cairo_pattern_add_color_stop_rgb(p, 0.6, 1.0, 0.78, 0.24);
                     cairo_pattern_add_color_stop_rgb(p, 1, 0.91, 0.28, 0.3);
                     cairo_set_source(cr, p);
                     // The context took its own reference in cairo_set_source, so ours can be
                     // dropped before the fill.
                     cairo_pattern_destroy(p);
                     cairo_fill(cr);
                     cairo_rectangle(cr, 3, 0, 5, 510);
                     pal::white.alpha(0.35).set(cr);
                     cairo_fill(cr);
                 });
    list.picture("images/stage/score_bg.png", 130, 30, "score bar track",
                 [](Image& img) { UiKit::plate(img, Colour::hex(0x2B2450), pal::outline, 12, 3); });
    list.picture("images/stage/score_bar.png", 126, 24, "score bar fill, orange", [](Image& img) {
        cairo_t* cr = img.cr();
        Paint::roundRect(cr, 2, 3, 122, 18, 8);
        Paint::vgrad(cr, 3, 21, pal::yellow, pal::orange);
        cairo_fill(cr);
        Paint::roundRect(cr, 6, 5, 114, 5, 2);
        pal::white.alpha(0.5).set(cr);
        cairo_fill(cr);
    });
    list.picture("images/stage/bar.png", 4, 30, "star threshold divider", [](Image& img) {
        cairo_rectangle(img.cr(), 0, 0, 4, 30);
        pal::white.alpha(0.8).set(img.cr());
        cairo_fill(img.cr());
    });
    list.picture("images/stage/star_bg.png", 30, 30, "empty star mark", [](Image& img) {
        Paint::star(img.cr(), 15, 16, 14, 6);
        Paint::fillStroke(img.cr(), Colour::hex(0x55507A), pal::outline, 2);
    });
    list.picture("images/stage/icon_star.png", 30, 30, "earned star mark",
                 [](Image& img) { UiKit::icon(img, Icon::Star, pal::gold, 1.0); });
    // The frame index is the number printed on the film, so a frame can be picked directly by the
    // count of differences left.
    list.sheet("images/stage/icon_spot_sprite.png", 54, 56, 6,
               "film counter showing the differences left, 0 to 5", [](Image& img, int f) {
                   Icons::draw(img.cr(), Icon::Film, 27, 28, 54);
                   UiKit::text(img, std::to_string(f), 27, 28, 26, pal::white, pal::outline, 3.5);
               });
    list.picture("images/stage/step_on.png", 90, 40, "current step pill",
                 [](Image& img) { UiKit::button(img, pal::orange, 18); });
    list.picture("images/stage/step_off.png", 40, 40, "step still to come",
                 [](Image& img) { UiKit::disc(img, Colour::hex(0x55507A), pal::outline, 3); });
    list.picture("images/stage/step_clear.png", 40, 40, "cleared step with a check",
                 [](Image& img) {
                     UiKit::disc(img, pal::green, pal::outline, 3);
                     UiKit::icon(img, Icon::Check, pal::white, 0.7);
                 });
    list.picture("images/stage/cbg_rank.png", 160, 56, "opponent row of the rank panel",
                 [](Image& img) { UiKit::plate(img, pal::white.alpha(0.9), pal::outline, 26, 3); });
    list.picture("images/stage/cbg_rank_me.png", 160, 56, "own row of the rank panel",
                 [](Image& img) { UiKit::plate(img, pal::yellow, pal::outline, 26, 3); });
    list.picture("images/stage/icon_film.png", 42, 54, "film icon",
                 [](Image& img) { UiKit::icon(img, Icon::Film, pal::white, 1.0); });
    list.picture("images/stage/item_bg.png", 90, 90, "hint item button", [](Image& img) {
        UiKit::disc(img, pal::sky, pal::outline, 4);
        // The highlight spans 14 to 42 from the top, so it stays in the upper half of the disc and
        // reads as gloss.
        Paint::ellipse(img.cr(), 45, 28, 28, 14);
        pal::white.alpha(0.35).set(img.cr());
        cairo_fill(img.cr());
    });
    list.picture("images/stage/icon_item_hint.png", 60, 60, "hint magnifier",
                 [](Image& img) { UiKit::icon(img, Icon::Hint, pal::white, 1.0); });
    // Has the same 90-pixel size as item_bg.png, so it covers that button when both share a
    // centre. The outline width is 0, leaving one even tint.
    list.picture(
        "images/stage/item_hint.png", 90, 90, "cool-down overlay of the hint item",
        [](Image& img) { UiKit::disc(img, pal::black.alpha(0.55), pal::black.alpha(0.55), 0); });
    list.picture("images/stage/item_recommend.png", 130, 130, "glow that nudges towards the hint",
                 [](Image& img) { UiKit::glow(img, pal::yellow, 1.0); });
    list.picture("images/stage/btn_pause.png", 70, 70, "pause button", [](Image& img) {
        UiKit::disc(img, pal::sky, pal::outline, 4);
        cairo_t* cr = img.cr();
        // The bars cover 24 to 32 and 38 to 46 across and 20 to 50 down, which centres the pair on
        // 35,35, the middle of the button.
        cairo_rectangle(cr, 24, 20, 8, 30);
        cairo_rectangle(cr, 38, 20, 8, 30);
        pal::white.set(cr);
        cairo_fill(cr);
    });
    list.picture(
        "images/stage/landmark_badge.png", 200, 160, "landmark stage badge", [](Image& img) {
            cairo_t* cr = img.cr();
            Paint::star(cr, 100, 86, 74, 44, 8, -90);
            Paint::fillStroke(cr, pal::purple, pal::outline, 5);
            LandmarkPainter::draw(cr, LandmarkKind::EiffelTower, 70, 30, 60, 90, pal::gold, 3);
        });
    // The two sheets differ in colour alone: yellow for 1, light pink for 2. The painter copies k,
    // since the loop variable changes and then ends.
    for (int k = 1; k <= 2; ++k) {
        list.sheet("images/stage/time_effect_0" + std::to_string(k) + ".png", 200, 200, 6,
                   "time-bonus sparkle burst", [k](Image& img, int f) {
                       cairo_t* cr = img.cr();
                       double t = (f + 1) / 6.0;
                       Colour c = k == 1 ? pal::yellow : pal::pink.lighter(0.3);
                       // With t running from 1/6 to 1, grow goes 0.5, 0.87, 1, 0.87, 0.5 and about
                       // 0. The burst is therefore largest in the third frame and has shrunk away
                       // by the last.
                       double grow = std::sin(t * M_PI);
                       cairo_save(cr);
                       cairo_translate(cr, 100, 100);
                       // Drawing a unit circle under a scale lets the glow grow with one factor.
                       // The added 1 keeps the scale away from zero in the last frame, because
                       // Cairo cannot work with a matrix that has no inverse.
                       cairo_scale(cr, 90 * grow + 1, 90 * grow + 1);
                       Paint::radial(cr, 0, 0, 1, c.alpha(0.6), c.alpha(0));
                       cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                       cairo_fill(cr);
                       cairo_restore(cr);
                       Paint::star(cr, 100, 100, 80 * grow + 4, 12 * grow + 2, 4, f * 10.0);
                       Paint::fillStroke(cr, pal::white.alpha(0.9), c, 3);
                       // Six sparks, 60 degrees apart, fly outwards with t rather than grow, so
                       // they keep moving from about 12 to 70 pixels while the central star
                       // shrinks. Each frame also turns them by 0.2 radians.
                       for (int i = 0; i < 6; ++i) {
                           double a = i * M_PI / 3 + f * 0.2;
                           Paint::star(cr, 100 + std::cos(a) * 70 * t, 100 + std::sin(a) * 70 * t,
                                       12 * grow + 2, 4, 5);
                           c.set(cr);
                           cairo_fill(cr);
                       }
                   });
    }
}

void ScreenAssets::addShutter(AssetList& list) {
    // Six blades share the screen by angle; each is stored centred on its closed position.
    const double pos[6][2] = {{157, 151},   {239, 86},   {228, -163},
                              {-154, -154}, {-237, -96}, {-226, 157}};
    // Sector limits in degrees, counter-clockwise from the right. Each blade ends where the one
    // before it starts, for example to[1] = from[0] = 32, and the last ends at 173.5, which is
    // from[4] plus a full turn. The six sectors thus close the circle; move a limit in both tables
    // together.
    const double from[6] = {32, -7.8, -85.3, -146.5, -186.5, 94.5};
    const double to[6] = {94.5, 32, -7.8, -85.3, -146.5, 173.5};
    for (int b = 0; b < 6; ++b) {
        // Polygon in screen-centred coordinates with y up, clipped to an enlarged screen.
        std::vector<double> pts = {0, 0};
        // Widens each sector by 3 degrees at both ends, so neighbours overlap by 6 and no seam
        // opens between closed blades. Blade 0 runs from 29 to 97.5.
        double a0 = from[b] - 3, a1 = to[b] + 3;
        // Sixteen steps give 17 rays. The 0.01 slack absorbs rounding in the repeated additions,
        // which could otherwise drop the last ray and narrow the blade.
        for (double a = a0; a <= a1 + 0.01; a += (a1 - a0) / 16) {
            double rad = a * M_PI / 180;
            double dx = std::cos(rad), dy = std::sin(rad);
            // Length of the ray from the centre to the edge of a box reaching 530 sideways and 370
            // up and down; the nearer side wins. At 45 degrees the sides give about 750 and 523,
            // so the point lands on 370,370. The 1e-6 floor prevents a division by zero for rays
            // along an axis.
            double t =
                std::min(530 / std::max(1e-6, std::abs(dx)), 370 / std::max(1e-6, std::abs(dy)));
            pts.push_back(dx * t);
            pts.push_back(dy * t);
        }
        double px = pos[b][0], py = pos[b][1];
        double ex = 0, ey = 0;
        // Finds the farthest reach from the closed position on each axis. Using twice that reach
        // as the size puts the closed position exactly at the picture's centre, though one side
        // may stay empty.
        for (size_t i = 0; i < pts.size(); i += 2) {
            ex = std::max(ex, std::abs(pts[i] - px));
            ey = std::max(ey, std::abs(pts[i + 1] - py));
        }
        // The extra 8 pixels leave about 4 on each side for the outer half of the 6-pixel outline.
        // Blade 0 reaches 373 across and 219 up from 157,151, giving about 754 by 446.
        int w = static_cast<int>(2 * ex) + 8, h = static_cast<int>(2 * ey) + 8;
        list.picture("images/stage/shutter_0" + std::to_string(b + 1) + ".png", w, h,
                     "camera shutter blade " + std::to_string(b + 1) +
                         ", one sixth of the iris, stored around its closed position",
                     [pts, px, py, w, h, b](Image& img) {
                         cairo_t* cr = img.cr();
                         std::vector<double> local;
                         // Moves the points from screen-centred coordinates into the picture. The
                         // closed position lands on the centre, and y changes sign because Cairo
                         // counts downwards.
                         for (size_t i = 0; i < pts.size(); i += 2) {
                             local.push_back(w / 2.0 + (pts[i] - px));
                             local.push_back(h / 2.0 - (pts[i + 1] - py));
                         }
                         int n = static_cast<int>(local.size() / 2);
                         // With six blades, alternating two shades gives every pair of neighbours
                         // different colours, including the last and the first.
                         Colour base = b % 2 == 0 ? Colour::hex(0x3B3F5C) : Colour::hex(0x454A6B);
                         // Where the screen centre falls in this picture, possibly outside it for
                         // other positions. Shading and rings use it as their centre, so they line
                         // up across the closed blades. For blade 0 it is about 220,374.
                         double cx = w / 2.0 - px, cy = h / 2.0 + py;
                         cairo_save(cr);
                         Paint::polygon(cr, local.data(), n);
                         cairo_clip(cr);
                         Paint::radial(cr, cx, cy, 700, base.lighter(0.25), base.darker(0.3));
                         cairo_paint(cr);
                         for (int ring = 1; ring <= 3; ++ring) {
                             // Starts each ring afresh; without it a line would join the end of
                             // one circle to the next.
                             cairo_new_sub_path(cr);
                             cairo_arc(cr, cx, cy, ring * 130.0, 0, 2 * M_PI);
                         }
                         pal::white.alpha(0.06).set(cr);
                         cairo_set_line_width(cr, 14);
                         cairo_stroke(cr);
                         cairo_restore(cr);
                         // The clip used up the path, so the polygon is built again. The outline
                         // comes after the restore, since the clip would cut off its outer half.
                         Paint::polygon(cr, local.data(), n);
                         pal::black.alpha(0.8).set(cr);
                         cairo_set_line_width(cr, 6);
                         cairo_stroke(cr);
                     });
    }
}

}  // namespace assetkit
