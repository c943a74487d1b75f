/*
 * Plans the pictures that many screens share: spinners, flags, avatars, frames, buttons, icons and
 * mascot faces. add() is the entry point and calls the three helpers partway through, so their
 * entries sit in the middle of the list. Most groups are a small table and a loop that adds one
 * picture a row. The lambdas run long after these functions have returned, so whatever they need
 * from a row or loop is captured by value. Paths and sizes are fixed here, while the shapes come
 * largely from UiKit, Paint, Icons and Mascot.
 */
#include "assetkit/CommonAssets.h"

#include <cmath>

#include "assetkit/FlagPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/UiKit.h"

namespace assetkit {

namespace {
// Draws one frame of the spinner. The dots stay in place on a ring of radius 14, and the frame
// number decides which one is brightest; the others fade with their distance behind it. Stepping
// through the frames makes the bright dot travel round.
void spinnerFrame(Image& img, int frame, int frames) {
    cairo_t* cr = img.cr();
    double c = img.width() / 2.0;
    for (int i = 0; i < frames; ++i) {
        // Subtracting a quarter turn puts dot 0 at the top. As y grows downwards, the dots follow
        // clockwise: of eight, dot 2 is at the right.
        double a = 2 * M_PI * i / frames - M_PI / 2;
        // How many frames ago this dot was the bright one. Adding frames keeps the value from
        // going negative: frame 1 and dot 6 of 8 give 3.
        int age = (frame - i + frames) % frames;
        // Alpha falls from 1 to about 0.26 at age 7 of 8, so the oldest dot is still visible. The
        // radius shrinks alongside it from 4.2 to 2.45.
        double alpha = 1.0 - age / static_cast<double>(frames) * 0.85;
        double r = 4.2 - age * 0.25;
        cairo_arc(cr, c + std::cos(a) * 14, c + std::sin(a) * 14, r, 0, 2 * M_PI);
        // The fade to orange divides by 8, in line with the eight frames both sheets use; at age 7
        // it has gone seven eighths of the way.
        Paint::fillStroke(cr, pal::yellow.mix(pal::orange, age / 8.0).alpha(alpha),
                          pal::outline.alpha(alpha), 1.5);
    }
}

// Every measure is taken from the width, so the image has to be square. The disc touches all four
// edges and leaves the corners transparent.
void avatar(Image& img, const Colour& bg, const Colour& body, MascotFace face) {
    cairo_t* cr = img.cr();
    double w = img.width();
    cairo_arc(cr, w / 2, w / 2, w / 2, 0, 2 * M_PI);
    Paint::radial(cr, w / 2, w * 0.3, w * 0.7, bg.lighter(0.35), bg);
    cairo_fill(cr);
    // Drawn after the disc is filled, so that the mascot lies on top of it.
    Mascot::draw(cr, w / 2, w * 0.6, w * 0.3, face, body);
}
}  // namespace

// Appends to the list without looking for entries already there, so calling it twice on one list
// would plan every picture twice.
void CommonAssets::add(AssetList& list) {
    list.picture("images/common/default.png", 64, 64,
                 "opaque light square; fallback picture and picture-square stencil",
                 [](Image& img) {
                     pal::cream.set(img.cr());
                     cairo_paint(img.cr());
                 });
    // The 8 appears twice and must match: one sets the number of frames, the other the number of
    // dots and the length of the fade. If they differed, the loop would jump when it starts over.
    list.sheet("images/common/loading.png", 45, 45, 8, "spinner of eight fading dots",
               [](Image& img, int f) { spinnerFrame(img, f, 8); });
    // The same spinner under a second path; each path is produced as its own file, so a change to
    // one call needs the same change in the other.
    list.sheet("images/login/loading.png", 45, 45, 8, "spinner of eight fading dots",
               [](Image& img, int f) { spinnerFrame(img, f, 8); });
    addButtons(list);
    addIcons(list);
    addCharacters(list);

    // The code names the file and also picks the flag to draw. The lambda takes a copy of the
    // string, since the loop's reference is gone by the time the picture is made.
    for (const std::string& code : FlagPainter::codes()) {
        list.picture("images/common/flag/" + code + ".png", 120, 60,
                     "flag of '" + code + "', simplified",
                     [code](Image& img) { FlagPainter::draw(img.cr(), code, 0, 0, 120, 60); });
    }
    const Colour strokes[] = {pal::white, pal::gold, pal::outline};
    // Paired by index with the colours above: "stroke" is white, "stroke2" gold and "stroke3" the
    // dark outline colour.
    const char* names[] = {"stroke", "stroke2", "stroke3"};
    for (int i = 0; i < 3; ++i) {
        Colour c = strokes[i];
        list.picture(std::string("images/common/flag/") + names[i] + ".png", 120, 60,
                     "rounded frame laid over a flag", [c](Image& img) {
                         cairo_t* cr = img.cr();
                         // The path lies 2.5 inside the 120x60 picture, half the width of the
                         // 5-wide line, so the stroke reaches the edge exactly and is not cut off.
                         Paint::roundRect(cr, 2.5, 2.5, 115, 55, 6);
                         cairo_set_line_width(cr, 5);
                         pal::outline.set(cr);
                         // Keeps the path for the second, narrower stroke. That one covers the
                         // middle 2.5 units and leaves a dark rim of 1.25 on either side.
                         cairo_stroke_preserve(cr);
                         c.set(cr);
                         cairo_set_line_width(cr, 2.5);
                         cairo_stroke(cr);
                     });
    }

    // Background, body and face are matched by index, so the three arrays need five entries each,
    // in the same order. Reordering them changes which avatar a given profile_type number shows.
    const Colour bgs[] = {pal::sky, pal::pink, pal::green, pal::purple, pal::orange};
    const Colour bodies[] = {pal::yellow, pal::cream, pal::teal.lighter(0.3),
                             pal::pink.lighter(0.3), pal::sky.lighter(0.35)};
    const MascotFace faces[] = {MascotFace::Normal, MascotFace::Happy, MascotFace::Default,
                                MascotFace::Surprised, MascotFace::Find};
    // File numbers start at 1: index 0 becomes profile_type1.png and index 4 profile_type5.png.
    for (int i = 0; i < 5; ++i) {
        Colour bg = bgs[i], body = bodies[i];
        MascotFace face = faces[i];
        list.picture("images/common/icon/profile_type" + std::to_string(i + 1) + ".png", 100, 100,
                     "avatar: the mascot in colour set " + std::to_string(i + 1) + " on a disc",
                     [bg, body, face](Image& img) { avatar(img, bg, body, face); });
    }
    list.picture("images/common/icon/profile2.png", 100, 100, "placeholder photo silhouette",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     cairo_arc(cr, 50, 50, 50, 0, 2 * M_PI);
                     Paint::vgrad(cr, 0, 100, pal::sky.lighter(0.5), pal::sky);
                     cairo_fill(cr);
                     cairo_arc(cr, 50, 40, 18, 0, 2 * M_PI);
                     pal::white.alpha(0.9).set(cr);
                     cairo_fill(cr);
                     // No new colour is set between the two fills, so the shoulders get the same
                     // 90 percent white as the head.
                     Paint::ellipse(cr, 50, 92, 34, 28);
                     cairo_fill(cr);
                 });
    list.picture("images/common/icon/profile_circle.png", 100, 100,
                 "white disc; photo ring (tinted) and photo stencil",
                 [](Image& img) { UiKit::disc(img, pal::white, pal::white, 0); });

    list.picture("images/common/frame/frame_brown.png", 100, 100,
                 "nine-slice popup frame, wood border and cream inside (insets 40,40,20,20)",
                 [](Image& img) { UiKit::frame(img, pal::wood, pal::cream, 26, 16); });
    list.picture("images/common/frame/frame_brown2.png", 100, 100,
                 "nine-slice darker popup frame (insets 40,40,20,20)",
                 [](Image& img) { UiKit::frame(img, pal::brown, pal::paper, 26, 16); });
    // Narrow enough to stay inside the 817-wide frame where the stamp card sets it, 182 units
    // left of the centre.
    list.picture("images/common/frame/frame_shadow.png", 440, 480,
                 "soft shadow cast by the left page", [](Image& img) {
                     // The shape leaves 40 units free on every side (40 + 360 + 40 = 440 and 40 +
                     // 400 + 40 = 480), which gives the blurred edge room to fade out before the
                     // picture ends.
                     Paint::shadow(
                         img, [](cairo_t* c) { Paint::roundRect(c, 40, 40, 360, 400, 30); }, 30, 0,
                         0, 0.35);
                 });
    // 80 high: tall enough for the (20,20,60,60) insets, short enough that the (40,40,20,20)
    // ones still fit the 53-high bars of the shops.
    list.picture("images/common/cbg/cbg_brown.png", 100, 80,
                 "nine-slice inset panel, warm brown (insets 20,20,60,60 and 40,40,20,20)",
                 [](Image& img) { UiKit::plate(img, pal::paper.darker(0.08), pal::wood, 18); });
    list.picture("images/common/cbg/cbg_green.png", 100, 100,
                 "nine-slice inset panel, fresh green (insets 20,20,60,60)", [](Image& img) {
                     UiKit::plate(img, pal::green.lighter(0.55), pal::green.darker(0.2), 18);
                 });
    list.picture("images/common/cbg/cbg_title.png", 340, 70, "title ribbon of a popup",
                 [](Image& img) { UiKit::ribbon(img, pal::orange, ""); });
}

// Plans the buttons: the plain ones come from a table, and the three that carry a mark are added
// one by one below it.
void CommonAssets::addButtons(AssetList& list) {
    struct B {
        const char* name;
        int w, h;
        uint32_t colour;
        double radius;
    };
    // Columns are name, width, height, colour and corner radius. The colours are literals, so an
    // edit to the palette does not reach these buttons, even where the value is the same, as with
    // 0xFFC83D and pal::yellow. btn_sy and btn_ssy have equal values and still give two files,
    // since each path is an asset of its own.
    const B buttons[] = {
        {"btn_yellow", 226, 66, 0xFFC83D, 18}, {"btn_orangy", 226, 66, 0xFF8A2B, 18},
        {"btn_blue", 226, 66, 0x3D8BFF, 18},   {"btn_navy", 226, 66, 0x4B3FA8, 18},
        {"btn_yb", 100, 100, 0xFFC83D, 18},    {"btn_bb", 100, 100, 0x3D8BFF, 18},
        {"btn_nb", 100, 100, 0x4B3FA8, 18},    {"btn_y", 184, 54, 0xFFC83D, 18},
        {"btn_sb", 130, 44, 0x3D8BFF, 16},     {"btn_sy", 130, 44, 0xFFC83D, 16},
        {"btn_sr", 150, 50, 0xE8474C, 16},     {"btn_r", 210, 62, 0xE8474C, 18},
        {"btn_ssy", 130, 44, 0xFFC83D, 16},    {"btn_goto", 180, 58, 0x6CC24A, 18},
    };
    for (const B& b : buttons) {
        // Colour and radius are copied out of the row because the table is a local array; a
        // reference to it would dangle once the picture is drawn.
        Colour c = Colour::hex(b.colour);
        double r = b.radius;
        list.picture(std::string("images/common/btn/") + b.name + ".png", b.w, b.h,
                     "glossy bevelled button, uniform between its corners (nine-slice safe)",
                     [c, r](Image& img) { UiKit::button(img, c, r); });
    }
    list.picture("images/common/btn/btn_x.png", 62, 62, "round red close button with a cross",
                 [](Image& img) { UiKit::roundButton(img, pal::red, Icon::Cross); });
    list.picture("images/common/btn/btn_facebook_signin.png", 400, 76,
                 "blue sign-in button with the f mark, wordless", [](Image& img) {
                     // The popup's title names the action in the player's language.
                     UiKit::button(img, Colour::hex(0x1877F2), 20);
                     // Drawn after the button so that it lies on top. The x of 200 is half of the
                     // 400 width and has to follow if the width changes.
                     Icons::draw(img.cr(), Icon::Facebook, 200, 35, 52);
                 });
    list.picture("images/common/btn/btn_apple_signin.png", 400, 76,
                 "black sign-in button with an apple mark, wordless", [](Image& img) {
                     UiKit::button(img, Colour::hex(0x2B2B2B), 20);
                     // White is passed so that the mark stands out against the near-black button.
                     Icons::draw(img.cr(), Icon::Apple, 200, 35, 52, pal::white);
                 });
}

// Plans the small icons from a table, then the check boxes, the count badges and the gem piles,
// which need drawing calls of their own.
void CommonAssets::addIcons(AssetList& list) {
    struct I {
        const char* path;
        int size;
        Icon icon;
        uint32_t tint;
    };
    // Rows hold the full path because they go to two folders, icon and item. One size is enough,
    // as the icons are square. A picture wanted in two sizes gets two rows, such as watch.png at
    // 44 and watch_s.png at 28, and is drawn for each size, not scaled.
    const I icons[] = {
        {"images/common/icon/check.png", 30, Icon::Check, 0x6CC24A},
        {"images/common/icon/check_green.png", 36, Icon::Check, 0x6CC24A},
        {"images/common/icon/dia_s.png", 28, Icon::Gem, 0xFFFFFF},
        {"images/common/icon/dollar_s.png", 26, Icon::Dollar, 0xFFFFFF},
        {"images/common/icon/won_s.png", 26, Icon::Won, 0xFFFFFF},
        {"images/common/icon/facebook.png", 36, Icon::Facebook, 0xFFFFFF},
        {"images/common/icon/item_plus.png", 26, Icon::Plus, 0xFFFFFF},
        {"images/common/icon/point.png", 28, Icon::Coin, 0xFFFFFF},
        {"images/common/icon/retry.png", 32, Icon::Retry, 0xFFFFFF},
        {"images/common/icon/unlimited.png", 64, Icon::Infinity, 0xFFFFFF},
        {"images/common/icon/watch.png", 44, Icon::Video, 0xFFFFFF},
        {"images/common/icon/watch_s.png", 28, Icon::Video, 0xFFFFFF},
        {"images/common/item/film.png", 70, Icon::Film, 0xFFFFFF},
        {"images/common/item/hint.png", 70, Icon::Hint, 0xFFFFFF},
    };
    for (const I& i : icons) {
        Icon ic = i.icon;
        Colour t = Colour::hex(i.tint);
        list.picture(i.path, i.size, i.size, "flat outlined icon",
                     [ic, t](Image& img) { UiKit::icon(img, ic, t, 0.96); });
    }
    list.picture("images/common/icon/checkbg.png", 36, 36, "check box",
                 [](Image& img) { UiKit::plate(img, pal::white, pal::outline, 8, 3); });
    list.picture("images/common/icon/checkbg_green.png", 40, 40, "green check box",
                 [](Image& img) { UiKit::plate(img, pal::white, pal::green.darker(0.3), 9, 3); });
    list.picture("images/common/icon/item_bg.png", 34, 34, "count badge of the hint item",
                 [](Image& img) { UiKit::disc(img, pal::red, pal::outline, 2.5); });
    list.picture("images/common/item/cbg_count.png", 40, 40, "count badge",
                 [](Image& img) { UiKit::disc(img, pal::red, pal::outline, 2.5); });
    // Gem piles grow with the pack size.
    for (int n = 1; n <= 6; ++n) {
        // One file for each count, dia1.png to dia6.png. The lambda copies n, which would
        // otherwise have changed by the time it runs.
        list.picture("images/common/icon/dia" + std::to_string(n) + ".png", 90, 80,
                     "pile of " + std::to_string(n) + " gems", [n](Image& img) {
                         cairo_t* cr = img.cr();
                         // Each spot is x, y and size, listed from front to back. A pile of n uses
                         // the first n spots, so a larger pile keeps the gems of the smaller one
                         // and adds more around them; the single gem is the exception.
                         const double spots[6][3] = {{45, 44, 46}, {30, 50, 34}, {60, 50, 34},
                                                     {45, 30, 30}, {18, 58, 26}, {72, 58, 26}};
                         // Runs backwards so that spot 0, the largest, is drawn last and covers
                         // the others: a pile of 3 draws spots 2, 1 and 0. The min keeps the index
                         // inside the six spots.
                         for (int i = std::min(n, 6) - 1; i >= 0; --i) {
                             // A lone gem is drawn at 64 and placed at 45, 42 instead of using the
                             // table. In a pile each gem is 8 larger than its listed size, so the
                             // front one comes to 54.
                             double s = n == 1 ? 64 : spots[i][2] + 8;
                             Icons::draw(cr, Icon::Gem, n == 1 ? 45 : spots[i][0],
                                         n == 1 ? 42 : spots[i][1], s);
                         }
                     });
    }
}

// Plans one picture of the mascot for each face, plus the shadow for its feet.
void CommonAssets::addCharacters(AssetList& list) {
    struct C {
        const char* name;
        MascotFace face;
        int w, h;
    };
    // The name becomes the file name and appears in the manifest line. Sizes differ by face, and
    // the drawing call receives no size, just the image and the face, so changing a row changes
    // the canvas the mascot is drawn on.
    const C chars[] = {
        {"normal", MascotFace::Normal, 180, 155}, {"happy", MascotFace::Happy, 180, 155},
        {"tears", MascotFace::Tears, 180, 155},   {"surprised", MascotFace::Surprised, 160, 160},
        {"find", MascotFace::Find, 200, 170},     {"completed", MascotFace::Completed, 200, 170},
        {"failed", MascotFace::Failed, 180, 155}, {"default", MascotFace::Default, 200, 170},
        {"star", MascotFace::Star, 200, 150},
    };
    for (const C& c : chars) {
        MascotFace f = c.face;
        list.picture(std::string("images/common/character/") + c.name + ".png", c.w, c.h,
                     std::string("mascot Glim, face '") + c.name + "'",
                     [f](Image& img) { UiKit::mascot(img, f); });
    }
    // Centred in the 110x24 picture. Radii of 54 and 11 leave one unit free at each edge, so the
    // ellipse is not cut off.
    list.picture("images/common/character/shadow.png", 110, 24, "soft ground shadow",
                 [](Image& img) { Mascot::shadow(img.cr(), 55, 12, 54, 11); });
}

}  // namespace assetkit
