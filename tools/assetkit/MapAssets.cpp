/*
 * Registers the pictures and sprite sheets of the map screen: sea, island, airport road, stage
 * markers, landmark bases, pins and airport pieces. Each entry gives the asset list a path, a
 * size, a description and a callback that paints into the Image it receives; a sheet's callback
 * also gets a frame number. MapAssets::add is the entry point and passes the same list on to the
 * helpers for the other groups. The marker table fixes the course of the island's road, and the
 * positions inside each callback are tied to the size registered with it.
 */
#include "assetkit/MapAssets.h"

#include <cmath>

#include "assetkit/CityCatalog.h"
#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/Rng.h"
#include "assetkit/UiKit.h"

namespace assetkit {

namespace {
// The marker loop of the map, relative to the map's centre, y up.
const int kMarkers[24][2] = {{-61, -170}, {-111, -136}, {-161, -102}, {-211, -68}, {-261, -32},
                             {-318, 10},  {-262, 58},   {-212, 92},   {-162, 126}, {-112, 160},
                             {-62, 194},  {-2, 234},    {62, 194},    {111, 160},  {161, 126},
                             {211, 92},   {261, 58},    {317, 10},    {259, -32},  {209, -68},
                             {161, -102}, {111, -136},  {62, -170},   {-2, -211}};

// Paints from the bottom up: shadow, sand, grass, scattered decoration, road and plaza. Later
// layers cover earlier ones, so the road and plaza hide any decoration that strays under their
// edges.
void island(Image& img) {
    cairo_t* cr = img.cr();
    double w = img.width(), h = img.height();
    double cx = w / 2, cy = h / 2;
    // The context is a parameter because the shadow callback is handed its own, while the later
    // calls use the picture's. grow moves every side outwards: at 780 by 560, grow 8 gives a shape
    // 756 by 516 and grow -10 one of 720 by 480, which leaves an 18 pixel beach.
    auto blob = [&](cairo_t* c, double grow) {
        Paint::roundRect(c, 20 - grow, 30 - grow, w - 40 + 2 * grow, h - 60 + 2 * grow, 150);
    };
    Paint::shadow(
        img, [&](cairo_t* c) { blob(c, 0); }, 18, 0, 10, 0.35);
    blob(cr, 8);
    Paint::vgrad(cr, 0, h, Colour::hex(0xF7E3AF), Colour::hex(0xE3C27E));
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    blob(cr, -10);
    Paint::radial(cr, cx, cy, w * 0.55, pal::green.lighter(0.35), pal::green.darker(0.05));
    cairo_fill(cr);
    // Both scatter loops draw from this one generator with a fixed seed. Adding, removing or
    // reordering a call shifts every value after it, and with it the rest of the decoration.
    Rng rng(99);
    for (int i = 0; i < 60; ++i) {
        double x = rng.range(60, w - 60), y = rng.range(60, h - 60);
        // Keeps the tufts out of the middle, where the plaza goes. In a 780 by 560 picture the
        // point (450, 300) is 60 and 20 from the centre, so it is skipped.
        if (std::abs(x - cx) < 170 && std::abs(y - cy) < 90) {
            continue;
        }
        Paint::ellipse(cr, x, y, rng.range(6, 14), rng.range(4, 8));
        pal::green.darker(0.15).alpha(0.35).set(cr);
        cairo_fill(cr);
    }
    // Little trees and houses off the road, so the island feels lived in.
    for (int i = 0; i < 90; ++i) {
        double x = rng.range(70, w - 70), y = rng.range(60, h - 70);
        // Measures distance from the centre as a diamond, with a value near 1 on the road. The
        // marker at (-318, 10) gives 318 / 330 + 21 / 235, about 1.05, and the one at (-2, -211)
        // gives about 0.86. Both fall in the band of 0.84 to 1.16 that is kept free, so moving the
        // markers may call for new divisors or limits.
        double loop = std::abs(x - cx) / 330 + std::abs(y - cy) / 235;
        // An ellipse test around (cx, cy - 5), the same centre as the plaza drawn at the end. Its
        // reach of 200 and 85 is larger than the plaza's 180 and 70, to leave some margin.
        bool plaza = std::pow((x - cx) / 200, 2) + std::pow((y - cy + 5) / 85, 2) < 1;
        if ((loop > 0.84 && loop < 1.16) || plaza) {
            continue;
        }
        double s = rng.range(0.8, 1.2);
        if (rng.chance(0.25)) {
            // The roof's base lies on the top edge of the walls at y - 2 and juts out 3 * s on
            // both sides.
            const double roof[] = {x - 13 * s, y - 2, x, y - 14 * s, x + 13 * s, y - 2};
            cairo_rectangle(cr, x - 10 * s, y - 2, 20 * s, 14 * s);
            Paint::fillStroke(cr, pal::cream, pal::outline, 2);
            Paint::polygon(cr, roof, 3);
            Paint::fillStroke(cr, rng.chance(0.5) ? pal::red : pal::orange, pal::outline, 2);
        } else {
            // The trunk goes first so that the crown covers its top. At s = 1 the trunk ends at y
            // + 10 and the crown at y + 6, which leaves 4 pixels showing.
            cairo_rectangle(cr, x - 2, y, 4, 10 * s);
            Paint::fillStroke(cr, pal::brown, pal::outline, 1.5);
            cairo_arc(cr, x, y - 4 * s, 10 * s, 0, 2 * M_PI);
            Paint::fillStroke(cr, pal::green.darker(rng.range(0.0, 0.25)), pal::outline, 2);
        }
    }
    // The road the markers sit on, following the marker loop.
    cairo_new_path(cr);
    // Runs to 24 inclusive, and the modulo brings the last step back to marker 0, which closes the
    // loop.
    for (int i = 0; i <= 24; ++i) {
        const int* m = kMarkers[i % 24];
        // Turns the table's upward y into cairo's downward y and raises the road by 11. At 780 by
        // 560 the first marker, (-61, -170), lands at x 390 - 61 = 329 and y 280 + 159 = 439.
        double x = cx + m[0], y = cy - (m[1] + 11);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 34);
    // One path serves three strokes, each narrower than the one before, so the first two must
    // preserve it. Widths of 34 and 27 leave a dark rim of 3.5 on each side, and the dashed line
    // runs down the middle.
    cairo_stroke_preserve(cr);
    Colour::hex(0xF2D7A0).set(cr);
    cairo_set_line_width(cr, 27);
    cairo_stroke_preserve(cr);
    const double dash[] = {10, 12};
    cairo_set_dash(cr, dash, 2, 0);
    pal::white.alpha(0.8).set(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The dash pattern stays on the context until it is cleared; without this the plaza's outline
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A plaza under the city title.
    Paint::ellipse(cr, cx, cy - 5, 180, 70);
    Paint::fillStroke(cr, pal::cream.alpha(0.9), pal::outline, 3);
}

// All corners derive from the picture's size. At 120 by 100 the top face has its corners at (60,
// 6), (114, 36), (60, 68) and (6, 36), and the side faces reuse the lower three, so a change to
// one array must be repeated in the others and in the shadow's outline. The inset of 6 leaves room
// for the 3 pixel outline.
void stageBlock(Image& img, const Colour& c) {
    cairo_t* cr = img.cr();
    double w = img.width(), h = img.height();
    // An isometric slab: top face, front and side faces.
    const double top[] = {w * 0.5, 6, w - 6, h * 0.36, w * 0.5, h * 0.68, 6, h * 0.36};
    const double left[] = {6, h * 0.36, w * 0.5, h * 0.68, w * 0.5, h - 6, 6, h * 0.68};
    const double right[] = {w * 0.5, h * 0.68, w - 6, h * 0.36, w - 6, h * 0.68, w * 0.5, h - 6};
    Paint::shadow(
        img,
        [&](cairo_t* s) {
            // The six outer corners in order round the slab, so the shadow comes from the whole
            // silhouette and not from each face.
            const double all[] = {w * 0.5, 6,     w - 6, h * 0.36, w - 6, h * 0.68,
                                  w * 0.5, h - 6, 6,     h * 0.68, 6,     h * 0.36};
            Paint::polygon(s, all, 6);
        },
        6, 0, 4, 0.35);
    Paint::polygon(cr, left, 4);
    // The left face is darker than the right and the top is lightest, which makes the light seem
    // to come from the upper right.
    Paint::fillStroke(cr, c.darker(0.3), pal::outline, 3);
    Paint::polygon(cr, right, 4);
    Paint::fillStroke(cr, c.darker(0.15), pal::outline, 3);
    Paint::polygon(cr, top, 4);
    Paint::vgrad(cr, 6, h * 0.68, c.lighter(0.35), c);
    cairo_fill_preserve(cr);
    pal::outline.set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A smaller diamond within the top face, painted last and without an outline, as a soft
    // highlight.
    const double shine[] = {w * 0.5, 14, w * 0.78, h * 0.3, w * 0.5, h * 0.46, w * 0.24, h * 0.3};
    Paint::polygon(cr, shine, 4);
    pal::white.alpha(0.25).set(cr);
    cairo_fill(cr);
}

// Draws a digit around the middle of a 110 by 110 cell. The move to (55, 55) comes before the
// slant, so the slant pivots on the cell's centre and the digit does not drift sideways or up.
void digit(Image& img, int d, bool mirrored) {
    cairo_t* cr = img.cr();
    cairo_save(cr);
    cairo_translate(cr, 55, 55);
    // The slab's top face leans, so the digits lean with it.
    cairo_matrix_t m;
    // Only y changes, by a quarter of x. Unmirrored, a point 40 to the right of the centre rises
    // by 10; mirrored, it sinks by 10. Upright strokes stay upright.
    cairo_matrix_init(&m, 1, mirrored ? 0.25 : -0.25, 0, 1, 0, 0);
    cairo_transform(cr, &m);
    TextStyle st;
    st.face = Face::Display;
    st.size = 92;
    st.fill = pal::white;
    st.outline = pal::outline;
    st.outlineWidth = 8;
    FontBook::get().draw(cr, std::to_string(d), 0, 0, st);
    cairo_restore(cr);
}
}  // namespace

void MapAssets::add(AssetList& list) {
    list.picture("images/episode/bg_map.jpg", 960, 640, "ocean with soft waves and distant isles",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     // The centre is 577 pixels from the corners, so a radius of 620 keeps the
                     // whole picture inside the gradient.
                     Paint::radial(cr, 480, 320, 620, Colour::hex(0x7FD6F5), Colour::hex(0x2E8FD0));
                     // A JPEG has no transparency, so the sea has to cover every pixel before
                     // anything else is drawn.
                     cairo_paint(cr);
                     // This generator is separate from the island's, so changes to the waves leave
                     // the island's scatter alone.
                     Rng rng(3);
                     for (int i = 0; i < 70; ++i) {
                         double x = rng.range(0, 960), y = rng.range(0, 640);
                         cairo_move_to(cr, x, y);
                         // Each wave is a shallow hump 24 wide; its control points lie 6 above the
                         // ends, so the curve itself rises by 4.5.
                         cairo_curve_to(cr, x + 8, y - 6, x + 16, y - 6, x + 24, y);
                         pal::white.alpha(0.35).set(cr);
                         cairo_set_line_width(cr, 3);
                         cairo_stroke(cr);
                     }
                     for (int i = 0; i < 6; ++i) {
                         double x = rng.range(40, 920), y = rng.range(40, 600);
                         Paint::ellipse(cr, x, y, rng.range(30, 60), rng.range(16, 30));
                         Paint::fillStroke(cr, Colour::hex(0xE9CF8F), pal::outline.alpha(0.5), 2);
                     }
                 });
    // The size matters to the road, since the markers are placed from the picture's centre. The
    // highest one, (-2, 234), lands at y 280 - 245 = 35, and half the road's width of 34 leaves
    // just 18 pixels above it.
    list.picture("images/episode/bg_episode.png", 780, 560,
                 "the city's island with the road along the marker loop", island);
    list.picture("images/episode/road.png", 250, 120, "runway road to the airport", [](Image& img) {
        cairo_t* cr = img.cr();
        cairo_move_to(cr, 10, 20);
        cairo_curve_to(cr, 80, 30, 150, 90, 240, 100);
        pal::outline.set(cr);
        // The widths 34 and 27 match the island's road, so the two look equally broad. Change them
        // together.
        cairo_set_line_width(cr, 34);
        cairo_stroke_preserve(cr);
        Colour::hex(0x6B6F80).set(cr);
        cairo_set_line_width(cr, 27);
        cairo_stroke_preserve(cr);
        const double dash[] = {12, 10};
        cairo_set_dash(cr, dash, 2, 0);
        pal::white.set(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
    addMarkers(list);
    addPanels(list);
    addLandmarks(list);
}

void MapAssets::addMarkers(AssetList& list) {
    // The first value becomes the file name, so editing it changes the output path; the second is
    // the slab's base colour, from which its face shades are derived.
    const std::pair<const char*, uint32_t> blocks[] = {{"stage_yellow", 0xFFC83D},
                                                       {"stage_green", 0x6CC24A},
                                                       {"stage_pink", 0xFF6FA5},
                                                       {"stage_ogrange", 0xFF8A2B},
                                                       {"stage_red", 0xE8474C}};
    for (const auto& b : blocks) {
        Colour c = Colour::hex(b.second);
        // The colour is captured by value, so each callback keeps its own after the loop has moved
        // on.
        list.picture(std::string("images/episode/") + b.first + ".png", 120, 100,
                     "isometric stage marker slab", [c](Image& img) { stageBlock(img, c); });
    }
    // The frame number is used directly as the digit, so the order of the frames is the order of
    // the digits.
    list.sheet("images/episode/stage_number.png", 110, 110, 10,
               "digits 0-9 leaning with the marker's top face",
               [](Image& img, int f) { digit(img, f, false); });
    list.sheet("images/episode/stage_number2.png", 110, 110, 10, "digits 0-9 for mirrored markers",
               [](Image& img, int f) { digit(img, f, true); });
    list.picture("images/episode/icon_star.png", 24, 24, "star earned on a marker",
                 [](Image& img) { UiKit::icon(img, Icon::Star, pal::gold, 1.0); });
    list.picture("images/episode/gift_box.png", 80, 80, "free gift box on a marker",
                 [](Image& img) { UiKit::icon(img, Icon::Gift, pal::white, 0.95); });
    list.picture("images/episode/landmark_stone.png", 130, 80, "round stone landmark base",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     // Two equal ellipses 10 pixels apart give the stone its thickness: the darker
                     // one is the side, and the lighter one, drawn over it, is the top.
                     Paint::ellipse(cr, 65, 50, 60, 26);
                     Paint::fillStroke(cr, Colour::hex(0x9A8F86), pal::outline, 3);
                     Paint::ellipse(cr, 65, 40, 60, 26);
                     Paint::fillStroke(cr, Colour::hex(0xC9C0B5), pal::outline, 3);
                 });
    list.picture("images/episode/landmark_stone_clear.png", 130, 80,
                 "golden ring of a cleared or open landmark base", [](Image& img) {
                     cairo_t* cr = img.cr();
                     // Shares the stone's picture size and the centre of its top face, (65, 40),
                     // so that the ring lines up when laid over it. Only the line is painted; the
                     // rest stays transparent.
                     Paint::ellipse(cr, 65, 40, 52, 21);
                     pal::gold.set(cr);
                     cairo_set_line_width(cr, 5);
                     cairo_stroke(cr);
                 });
    list.picture("images/episode/landmark_lock.png", 44, 52, "padlock of a closed landmark",
                 [](Image& img) { UiKit::icon(img, Icon::Lock, pal::white, 1.0); });
    list.picture("images/episode/landmark_spot.png", 50, 60, "bobbing marker over an open landmark",
                 [](Image& img) { UiKit::icon(img, Icon::Pin, pal::red, 1.0); });
    list.picture("images/episode/landmark_spot_glow.png", 90, 90, "glow behind the landmark marker",
                 [](Image& img) { UiKit::glow(img, pal::yellow); });
    // Each pass adds a pin and its photo ring in one shared colour: sky for the first pair, orange
    // for the pair with "me" in the name.
    for (int me = 0; me < 2; ++me) {
        Colour c = me ? pal::orange : pal::sky;
        list.picture(std::string("images/episode/") + (me ? "pointer_me" : "pointer_f") + ".png",
                     64, 130, "map pin holding the photo, its tip at the marker", [c](Image& img) {
                         cairo_t* cr = img.cr();
                         // The outline starts at the tip, (32, 75), climbs the left side to (4,
                         // 30), goes over the top with a radius of 28 and comes back down the
                         // right side. The curve ends where the arc begins, so no extra line
                         // appears. The 55 rows below the tip stay empty.
                         cairo_move_to(cr, 32, 75);
                         cairo_curve_to(cr, 20, 60, 4, 45, 4, 30);
                         cairo_arc(cr, 32, 30, 28, M_PI, 2 * M_PI);
                         cairo_curve_to(cr, 60, 45, 44, 60, 32, 75);
                         cairo_close_path(cr);
                         Paint::fillStroke(cr, c, pal::outline, 3);
                     });
        list.picture(std::string("images/episode/") +
                         (me ? "photostroke_me" : "photostroke_friends") + ".png",
                     58, 58, "ring around the pin's photo", [c](Image& img) {
                         cairo_t* cr = img.cr();
                         // The dark stroke of 5 under a light one of 2.5 leaves a rim of 1.25 on
                         // both sides. The ring reaches 29 + 26 + 2.5 = 57.5, just inside the 58
                         // pixel picture.
                         cairo_arc(cr, 29, 29, 26, 0, 2 * M_PI);
                         pal::outline.set(cr);
                         cairo_set_line_width(cr, 5);
                         cairo_stroke_preserve(cr);
                         c.lighter(0.3).set(cr);
                         cairo_set_line_width(cr, 2.5);
                         cairo_stroke(cr);
                     });
    }
    // The side of 52 equals the diameter of the ring above, 2 * 26, so the two need to be resized
    // together.
    list.picture("images/episode/photo_friends.png", 52, 52, "photo disc and its stencil",
                 [](Image& img) { UiKit::disc(img, pal::white, pal::white, 0); });
    list.picture("images/episode/air.png", 120, 80, "little plane",
                 [](Image& img) { UiKit::icon(img, Icon::Plane, pal::white, 1.2); });
    list.picture("images/episode/air_dropshadow.png", 140, 40, "plane shadow",
                 [](Image& img) { Mascot::shadow(img.cr(), 70, 20, 66, 16); });
    list.sheet("images/episode/air_bg.png", 213, 150, 4, "airport terminal with blinking lights",
               [](Image& img, int f) {
                   cairo_t* cr = img.cr();
                   Paint::roundRect(cr, 20, 60, 173, 70, 12);
                   Paint::fillStroke(cr, pal::white.darker(0.05), pal::outline, 3);
                   Paint::roundRect(cr, 30, 72, 153, 24, 6);
                   Paint::fillStroke(cr, pal::sky.lighter(0.3), pal::outline, 2);
                   // The tower is drawn after the hall and ends at 64, 4 pixels below the hall's
                   // roofline, so it appears to stand in front. Its cab then covers the top in the
                   // same way.
                   Paint::roundRect(cr, 140, 20, 30, 44, 6);
                   Paint::fillStroke(cr, pal::white.darker(0.1), pal::outline, 3);
                   Paint::roundRect(cr, 132, 8, 46, 18, 6);
                   Paint::fillStroke(cr, pal::teal, pal::outline, 3);
                   // One of the four lamps is lit in each frame: lamp 0 in frame 0, lamp 3 in
                   // frame 1, then 2 and 1. The light thus runs to the left, and because there are
                   // as many frames as lamps, the loop repeats without a jump.
                   for (int i = 0; i < 4; ++i) {
                       cairo_arc(cr, 40 + i * 44, 132, 5, 0, 2 * M_PI);
                       ((i + f) % 4 == 0 ? pal::yellow : pal::grey).set(cr);
                       cairo_fill(cr);
                   }
               });
    list.picture("images/episode/depart.png", 150, 50, "departures sign", [](Image& img) {
        UiKit::plate(img, pal::navy.lighter(0.2), pal::outline, 12, 3);
        Icons::draw(img.cr(), Icon::Plane, 128, 25, 30);
    });
    list.picture("images/episode/icon_arrow.png", 30, 30, "bobbing arrow pointing down",
                 [](Image& img) {
                     // With y pointing down, the corner at (15, 26) is the lowest, so the arrow
                     // points down.
                     const double p[] = {4, 6, 26, 6, 15, 26};
                     Paint::polygon(img.cr(), p, 3);
                     Paint::fillStroke(img.cr(), pal::yellow, pal::outline, 2.5);
                 });
    list.picture("images/episode/coming_soon.png", 200, 90, "coming-soon signpost", [](Image& img) {
        cairo_t* cr = img.cr();
        // The post is centred on x 100, like the clock. It is drawn first so that the board, which
        // ends at y 56, covers its top 6 pixels.
        cairo_rectangle(cr, 94, 50, 12, 38);
        Paint::fillStroke(cr, pal::wood, pal::outline, 3);
        Paint::roundRect(cr, 6, 6, 188, 50, 12);
        Paint::fillStroke(cr, pal::wood.lighter(0.2), pal::outline, 3);
        // An hourglass-like clock says "later" in every language.
        Icons::draw(cr, Icon::Clock, 100, 31, 40, pal::white);
    });
}

}  // namespace assetkit
