/*
 * Registers the pictures used by the popups. Simple ones come from a table in which each row names
 * a path, a size, a look, a colour and an icon, and one painter turns such a row into a UiKit
 * call. Pictures that need several layers, frames or computed positions have their own lambdas
 * further down. Everything is only recorded in the AssetList here, and each lambda carries copies
 * of what it draws with.
 */
#include "assetkit/PopupAssets.h"

#include <cmath>

#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/UiKit.h"

namespace assetkit {

namespace {

// Selects the UiKit call in paintRow and thereby which Row fields count. Round, IconOnly and Badge
// draw the icon, Ribbon and Banner pass on the text, and Stamp takes the text or else the icon.
// Plate, Frame, Button, Disc and Card draw a body that can carry text on top, and of these only
// Button and Disc can show the icon instead.
enum class Look {
    Plate,
    Frame,
    Button,
    Round,
    IconOnly,
    Ribbon,
    Badge,  // a ribbon carrying its icon
    Stamp,
    Banner,
    Disc,
    Glow,
    Card
};

// The strings are plain pointers, so copying a row does not copy its text. The rows must point to
// strings that live as long as the program, as literals do. A null text means no text, and how is
// the description handed to the list.
struct Row {
    const char* path;
    int w, h;
    Look look;
    uint32_t colour;
    Icon icon;
    const char* text;
    const char* how;
};

// Looks that are complete after their one call return from the switch. The others break out of it
// to reach the shared step at the end, which puts text or an icon on the body. A new look has to
// choose between the two.
void paintRow(Image& img, const Row& r) {
    Colour c = Colour::hex(r.colour);
    switch (r.look) {
        case Look::Plate:
            // The corner follows the shorter side, so plates of different sizes keep a similar
            // shape: 100 by 30 gets a radius of 6.6 and 124 by 170 gets 27.28. The border blends
            // the common outline with the plate's own colour.
            UiKit::plate(img, c, pal::outline.mix(c, 0.3), std::min(r.w, r.h) * 0.22, 3);
            break;
        case Look::Frame:
            UiKit::frame(img, c, pal::cream, 26, 16);
            break;
        case Look::Button:
            // The corner grows with the height up to a limit of 18. A height of 40 gives 14, while
            // a height of 90 would give 31.5 and is held at 18.
            UiKit::button(img, c, std::min(18.0, r.h * 0.35));
            break;
        case Look::Round:
            UiKit::roundButton(img, c, r.icon, pal::white);
            return;
        case Look::IconOnly:
            UiKit::icon(img, r.icon, c, 0.95);
            return;
        case Look::Ribbon:
            UiKit::ribbon(img, c, r.text ? r.text : "", 0);
            return;
        case Look::Badge:
            UiKit::emblem(img, {r.icon}, c, pal::white);
            return;
        case Look::Stamp:
            // Text wins over the icon, so the icon of a stamp matters only while its text is null.
            // An empty string is not null and would still select the text form.
            if (r.text == nullptr) {
                UiKit::stamp(img, c, r.icon);
            } else {
                UiKit::stamp(img, c, r.text, std::min(r.w, r.h) * 0.24);
            }
            return;
        case Look::Banner:
            UiKit::banner(img, r.text ? r.text : "", c, pal::outline);
            return;
        case Look::Disc:
            UiKit::disc(img, c, pal::outline, 3);
            break;
        case Look::Glow:
            UiKit::glow(img, c);
            return;
        case Look::Card:
            // The panel is inset by 6 pixels at each side, 4 at the top and 8 at the bottom. A 270
            // by 470 card thus gets a panel of 258 by 458 at (6, 4).
            UiKit::softPanel(img, 6, 4, r.w - 12, r.h - 12, 18, c, pal::outline, 3);
            break;
    }
    // Null and empty text both count as no text here. The test for null must stay first, since the
    // second one reads the character.
    if (r.text != nullptr && *r.text != '\0') {
        UiKit::text(img, r.text, r.w / 2.0, r.h / 2.0 - 2, r.h * 0.42, pal::white, pal::outline, 3,
                    Face::Display, r.w * 0.8);
    } else if (r.icon != Icon::Star && (r.look == Look::Button || r.look == Look::Disc)) {
        // Reached only by Button and Disc. For these two looks Icon::Star stands for no icon, so a
        // disc with that value stays blank, while one with Icon::Check shows its mark. IconOnly
        // and Badge returned earlier and do draw a star when asked.
        UiKit::icon(img, r.icon, pal::white, 0.6);
    }
}

using L = Look;
using I = Icon;

// The width and height are those of the whole canvas, and paintRow derives corners and margins
// from them. The icon column always needs a value, even for looks that ignore it, and Star fills
// that place. As an example, the city map's left arrow is a Button of 60 by 90 with the Back icon:
// its radius is limited to 18, the switch is left by break, and the arrow is then added in white
// because there is no text.
const Row kRows[] = {
    // City map
    {"images/popup/citymap/icon_camera.png", 30, 30, L::IconOnly, 0xFFFFFF, I::Camera, nullptr,
     "camera icon"},
    {"images/popup/citymap/icon_lock.png", 100, 100, L::IconOnly, 0xFFFFFF, I::Lock, nullptr,
     "padlock over a locked city"},
    {"images/popup/citymap/icon_spot.png", 40, 50, L::IconOnly, 0x2EC4B6, I::Pin, nullptr,
     "city pin"},
    {"images/popup/citymap/icon_spot_on.png", 44, 56, L::IconOnly, 0xE8474C, I::Pin, nullptr,
     "selected city pin"},
    {"images/popup/citymap/icon_spot_off.png", 40, 50, L::IconOnly, 0x9AA0A6, I::Pin, nullptr,
     "locked city pin"},
    {"images/popup/citymap/icon_star.png", 30, 30, L::IconOnly, 0xFFB400, I::Star, nullptr,
     "star icon"},
    {"images/popup/citymap/item_frame.png", 270, 470, L::Card, 0xFFF1D6, I::Star, nullptr,
     "city card"},
    {"images/popup/citymap/item_frame_selected.png", 284, 490, L::Card, 0xFFE08A, I::Star, nullptr,
     "selected city card"},
    {"images/popup/citymap/photo_frame.png", 244, 360, L::Card, 0xFFFFFF, I::Star, nullptr,
     "postcard frame"},
    {"images/popup/citymap/left_btn.png", 60, 90, L::Button, 0xFF8A2B, I::Back, nullptr,
     "page arrow left"},
    {"images/popup/citymap/right_btn.png", 60, 90, L::Button, 0xFF8A2B, I::More, nullptr,
     "page arrow right"},
    {"images/popup/citymap/stamp_departure.png", 160, 130, L::Stamp, 0x2F7DE1, I::Plane, nullptr,
     "departure stamp with a plane"},
    {"images/popup/citymap/title_cbg.png", 420, 80, L::Ribbon, 0x2EC4B6, I::Star, nullptr,
     "title ribbon"},
    // Common popups
    {"images/popup/common/download.png", 150, 120, L::IconOnly, 0x2F7DE1, I::Download, nullptr,
     "cloud with a download arrow"},
    {"images/popup/common/wifi.png", 150, 120, L::IconOnly, 0xFF8A2B, I::Wifi, nullptr,
     "wifi waves"},
    {"images/popup/common/maintenance.png", 150, 120, L::IconOnly, 0x8B4A1F, I::Gear, nullptr,
     "maintenance gear"},
    {"images/popup/common/hat.png", 110, 66, L::IconOnly, 0xFFFFFF, I::Hat, nullptr,
     "the mascot's travel hat"},
    {"images/popup/common/icon_invite.png", 44, 44, L::IconOnly, 0xFFFFFF, I::Invite, nullptr,
     "invite icon"},
    {"images/popup/common/icon_lang.png", 44, 44, L::IconOnly, 0xFFFFFF, I::Globe, nullptr,
     "language icon"},
    {"images/popup/common/icon_rate.png", 44, 44, L::IconOnly, 0xFF6FA5, I::Heart, nullptr,
     "rate icon"},
    {"images/popup/common/icon_support.png", 44, 44, L::IconOnly, 0xFFFFFF, I::Mail, nullptr,
     "support icon"},
    {"images/popup/common/loading_barbg.png", 400, 30, L::Plate, 0x2B2450, I::Star, nullptr,
     "download bar track"},
    // Daily stamp
    {"images/popup/daily/cbg.png", 770, 460, L::Plate, 0xFBE3B8, I::Star, nullptr,
     "stamp card page"},
    {"images/popup/daily/cbg_off.png", 124, 170, L::Plate, 0xE9D3A6, I::Star, nullptr,
     "day card still to come"},
    {"images/popup/daily/cbg_on.png", 124, 170, L::Plate, 0xFFF1D6, I::Star, nullptr,
     "claimed day card"},
    {"images/popup/daily/cbg_daily.png", 130, 178, L::Plate, 0xFFE08A, I::Star, nullptr,
     "today's card"},
    {"images/popup/daily/cbg_title.png", 100, 30, L::Plate, 0xFF8A2B, I::Star, nullptr,
     "day label plate"},
    {"images/popup/daily/frame_title.png", 420, 72, L::Ribbon, 0xE8474C, I::Star, nullptr,
     "title ribbon"},
    {"images/popup/daily/received.png", 90, 90, L::Stamp, 0xE8474C, I::Check, nullptr,
     "claimed stamp"},
    // Items
    {"images/popup/item/cbg.png", 100, 100, L::Plate, 0xFFF1D6, I::Star, nullptr,
     "nine-slice item plate (insets 40,40,20,20)"},
    {"images/popup/item/cbg_giftbox.png", 220, 150, L::Plate, 0xFFE6EE, I::Star, nullptr,
     "gift panel"},
    {"images/popup/item/cbg_item.png", 120, 120, L::Disc, 0xFFF1D6, I::Star, nullptr, "item disc"},
    // Passport
    {"images/popup/passport/btn_star.png", 100, 110, L::Card, 0xFFC83D, I::Star, nullptr,
     "ticket button face"},
    {"images/popup/passport/cbg.png", 780, 470, L::Plate, 0xFFF1D6, I::Star, nullptr,
     "open passport pages"},
    {"images/popup/passport/cbg_city.png", 180, 210, L::Card, 0xFFFFFF, I::Star, nullptr,
     "next city card"},
    {"images/popup/passport/cbg_landmark.png", 200, 120, L::Plate, 0xFFF7E6, I::Star, nullptr,
     "collected landmark card"},
    {"images/popup/passport/cbg_ticket.png", 760, 500, L::Frame, 0x2F7DE1, I::Star, nullptr,
     "ticket popup background"},
    {"images/popup/passport/cbg_txt.png", 190, 30, L::Plate, 0x8B4A1F, I::Star, nullptr,
     "caption plate"},
    {"images/popup/passport/close_btn.png", 56, 56, L::Round, 0xE8474C, I::Cross, nullptr,
     "close button"},
    {"images/popup/passport/gift_btn.png", 90, 90, L::Round, 0xFF6FA5, I::Gift, nullptr,
     "landmark gift button"},
    {"images/popup/passport/open_gift.png", 90, 90, L::Disc, 0xC9C0B5, I::Check, nullptr,
     "opened gift"},
    {"images/popup/passport/icon_change.png", 44, 44, L::Round, 0x2EC4B6, I::Swap, nullptr,
     "change photo button"},
    {"images/popup/passport/icon_edit.png", 36, 36, L::Round, 0xFF8A2B, I::Edit, nullptr,
     "edit name button"},
    {"images/popup/passport/icon_tag.png", 50, 30, L::IconOnly, 0xE8474C, I::Tag, nullptr,
     "luggage tag"},
    {"images/popup/passport/left_btn.png", 50, 70, L::Button, 0xFF8A2B, I::Back, nullptr,
     "page arrow left"},
    {"images/popup/passport/right_btn.png", 50, 70, L::Button, 0xFF8A2B, I::More, nullptr,
     "page arrow right"},
    {"images/popup/passport/stamp_arrived.png", 120, 100, L::Stamp, 0x6CC24A, I::Pin, nullptr,
     "arrival stamp with a pin"},
    {"images/popup/passport/stamp_depature_on.png", 120, 100, L::Stamp, 0x2F7DE1, I::Plane, nullptr,
     "departure stamp with a plane"},
    {"images/popup/passport/stamp_depature_off.png", 120, 100, L::Stamp, 0xC9C0B5, I::Plane,
     nullptr, "departure stamp still empty, greyed"},
    // Shops
    {"images/popup/shop/cbg02.png", 100, 150, L::Plate, 0xFFF1D6, I::Star, nullptr,
     "nine-slice gem card (insets 40,70,20,5)"},
    {"images/popup/shop/icon_30sec.png", 120, 90, L::IconOnly, 0xFFFFFF, I::Clock, nullptr,
     "stopwatch of one more chance"},
    {"images/popup/shop/icon_back.png", 30, 30, L::IconOnly, 0xFF8A2B, I::Back, nullptr,
     "back icon"},
    {"images/popup/shop/icon_more.png", 30, 30, L::IconOnly, 0xFF8A2B, I::More, nullptr,
     "more icon"},
    {"images/popup/shop/icon_gem.png", 36, 36, L::IconOnly, 0xFFFFFF, I::Gem, nullptr, "gem icon"},
    {"images/popup/shop/icon_best.png", 76, 40, L::Badge, 0xE8474C, I::Trophy, nullptr,
     "best value badge"},
    {"images/popup/shop/icon_hot.png", 76, 40, L::Badge, 0xFF8A2B, I::Heart, nullptr,
     "favourite badge with a heart"},
    {"images/popup/shop/icon_top.png", 76, 40, L::Badge, 0x8E5BD8, I::Star, nullptr,
     "top badge with a star"},
    {"images/popup/shop/offer_cbg.png", 200, 100, L::Plate, 0xFFF1D6, I::Star, nullptr,
     "nine-slice offer panel (insets 95,45,10,10)"},
    {"images/popup/shop/offer_gem_cbg.png", 180, 200, L::Card, 0xFFFFFF, I::Star, nullptr,
     "gem bundle card"},
    {"images/popup/shop/offer_icon_plus.png", 50, 50, L::IconOnly, 0xFFFFFF, I::Plus, nullptr,
     "plus between bundles"},
    {"images/popup/shop/offer_title_cbg.png", 420, 90, L::Ribbon, 0xE8474C, I::Star, nullptr,
     "offer title ribbon"},
    {"images/popup/shop/offer_xbtn.png", 60, 60, L::Round, 0xE8474C, I::Cross, nullptr,
     "close button"},
    {"images/popup/shop/add_film.png", 120, 90, L::IconOnly, 0xFFFFFF, I::Film, nullptr,
     "film with a plus"},
    // Offers
    {"images/popup/offer/bf_offer_itembg.png", 150, 170, L::Card, 0x3B3B4F, I::Star, nullptr,
     "bundle plate, black friday"},
    {"images/popup/offer/bf_offer_plus.png", 50, 50, L::IconOnly, 0xFFFFFF, I::Plus, nullptr,
     "plus sign"},
    {"images/popup/offer/bf_offer_textbg.png", 460, 90, L::Plate, 0xFFC83D, I::Star, nullptr,
     "sale text plate"},
    {"images/popup/offer/bf_offer_timebg.png", 240, 50, L::Plate, 0x2B2B2B, I::Star, nullptr,
     "countdown plate"},
    {"images/popup/offer/bf_offer_xbutton.png", 60, 60, L::Round, 0x2B2B2B, I::Cross, nullptr,
     "close button"},
    {"images/popup/offer/valentine_offer_itembg.png", 160, 170, L::Card, 0xFFE0EC, I::Star, nullptr,
     "bundle plate, valentine"},
    {"images/popup/offer/valentine_offer_plus.png", 50, 50, L::IconOnly, 0xFF6FA5, I::Heart,
     nullptr, "heart between bundles"},
    {"images/popup/offer/valentine_offer_timebg.png", 260, 50, L::Plate, 0xE8477C, I::Star, nullptr,
     "countdown plate"},
    {"images/popup/offer/valentine_offer_xbutton.png", 60, 60, L::Round, 0xE8477C, I::Cross,
     nullptr, "close button"},
    {"images/popup/offer/xmas_offer_cbg.png", 460, 200, L::Plate, 0xFFF1D6, I::Star, nullptr,
     "bundle panel, winter"},
    {"images/popup/offer/xmas_offer_timebg.png", 260, 50, L::Plate, 0x1E7F4F, I::Star, nullptr,
     "countdown plate"},
    {"images/popup/offer/xmas_offer_title.png", 420, 90, L::Badge, 0xC0392B, I::Gift, nullptr,
     "title ribbon with a present"},
};

}  // namespace

// The order of these calls is the order in which the groups reach the list.
void PopupAssets::add(AssetList& list) {
    addTable(list);
    addStage(list);
    addSpecial(list);
}

// Turns each table row into one picture entry, so a further simple picture needs only a new row
// and no code here.
void PopupAssets::addTable(AssetList& list) {
    for (const Row& r : kRows) {
        // The lambda keeps this copy of the row. Its pointers stay valid because they refer to
        // string literals.
        Row row = r;
        list.picture(r.path, r.w, r.h, r.how, [row](Image& img) { paintRow(img, row); });
    }
}

// Holds the pictures that one table row cannot describe, because they combine several shapes, have
// two frames or are generated in a loop.
void PopupAssets::addSpecial(AssetList& list) {
    list.picture("images/popup/common/loading_bar.png", 400, 30, "download bar fill",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     // The canvas has the same size as the bar track in the table, so the two line
                     // up when laid on each other. The fill keeps 3 pixels free at the sides and 4
                     // above and below.
                     Paint::roundRect(cr, 3, 4, 394, 22, 10);
                     Paint::vgrad(cr, 4, 26, pal::green.lighter(0.3), pal::green.darker(0.15));
                     cairo_fill(cr);
                     // A thin highlight near the top edge. Its radius is half its height, which
                     // makes the ends fully round.
                     Paint::roundRect(cr, 8, 6, 384, 6, 3);
                     pal::white.alpha(0.45).set(cr);
                     cairo_fill(cr);
                 });
    for (const char* name : {"btn_bgm", "btn_effect", "btn_vibe"}) {
        std::string n = name;
        // Whatever is neither of the first two names falls through to the vibration icon, so a
        // fourth switch would need a case of its own.
        Icon ic =
            n == "btn_bgm" ? Icon::Music : (n == "btn_effect" ? Icon::Speaker : Icon::Vibrate);
        // The size is that of one frame: the panel in it spans 3 to 98 across and 3 to 75 down, an
        // even margin of 3 on 101 by 78. The painter receives the frame index and must draw either
        // state from it.
        list.sheet("images/popup/common/" + n + ".png", 101, 78, 2,
                   "sound switch: frame 0 on, frame 1 off", [ic](Image& img, int f) {
                       Colour c = f == 0 ? pal::green : pal::grey;
                       // The lip of 5 makes the button look raised, and its colour carries the
                       // state together with the slash below.
                       Paint::panel(img.cr(), 3, 3, 95, 72, 18, c, pal::outline, 3, true, 5);
                       Icons::draw(img.cr(), ic, 50, 36, 48, pal::white);
                       // The off frame gets a slash over the icon, so it has to come last. The
                       // same line is stroked dark at 9 and then red at 5, which leaves a dark
                       // edge of 2 pixels on both sides; the first stroke must preserve the path
                       // for the second.
                       if (f == 1) {
                           cairo_move_to(img.cr(), 26, 14);
                           cairo_line_to(img.cr(), 76, 60);
                           pal::outline.set(img.cr());
                           cairo_set_line_width(img.cr(), 9);
                           cairo_stroke_preserve(img.cr());
                           pal::red.set(img.cr());
                           cairo_set_line_width(img.cr(), 5);
                           cairo_stroke(img.cr());
                       }
                   });
    }
    // The first part goes unchanged into the file name, as in lang_kr.png, so editing it renames
    // the picture. The second part is the language's name in its own script.
    const std::pair<const char*, const char*> langs[] = {
        {"en", "English"},   {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
        {"pt", "Português"}, {"kr", "한국어"},  {"ja", "日本語"},   {"zh", "中文"}};
    for (const auto& l : langs) {
        // A std::string is made here so that the lambda owns the word, and so that the description
        // can be joined with +.
        std::string word = l.second;
        list.picture(std::string("images/popup/common/lang_") + l.first + ".png", 160, 40,
                     "language name '" + word + "'", [word](Image& img) {
                         // The point (80, 20) is the middle of the 160 by 40 canvas. One font face
                         // is used for all the names, Latin ones included, so the set looks
                         // uniform.
                         UiKit::text(img, word, 80, 20, 26, pal::outline, pal::white, 0, Face::Cjk,
                                     150);
                     });
    }
    list.picture("images/popup/daily/talkbox.png", 170, 190, "speech bubble", [](Image& img) {
        cairo_t* cr = img.cr();
        Paint::roundRect(cr, 4, 4, 162, 158, 26);
        // The tail is a second subpath in the same path and is left open. Filling closes it by
        // itself, but the stroke draws only its two slanted sides and no line across its top.
        cairo_move_to(cr, 70, 160);
        cairo_line_to(cr, 85, 186);
        cairo_line_to(cr, 100, 160);
        Paint::fillStroke(cr, pal::white, pal::outline, 3);
        // The round ends of the tail's lines reach into the bubble, and this smaller white shape
        // covers them. It starts at 6, just inside the outline, which reaches 5.5, so the outer
        // line is untouched.
        Paint::roundRect(cr, 6, 6, 158, 154, 24);
        pal::white.set(cr);
        cairo_fill(cr);
    });
    const std::pair<const char*, uint32_t> bgs[] = {
        {"images/popup/offer/bf_offer_bg.png", 0x2B2B2B},
        {"images/popup/offer/valentine_offer_bg.png", 0xFF6FA5},
        {"images/popup/offer/xmas_offer_bg.png", 0x1E7F4F},
        {"images/popup/shop/offer_bg.png", 0xFF8A2B}};
    // Runs parallel to the table above: entry i is the width and height of picture i, so both must
    // keep the same order and length.
    const int sizes[4][2] = {{560, 520}, {600, 460}, {540, 420}, {560, 540}};
    for (int i = 0; i < 4; ++i) {
        Colour c = Colour::hex(bgs[i].second);
        // The decoration is chosen by position in the table: index 1 gets hearts, index 2 gets
        // snow, and the others gold stars. Moving or inserting a backdrop means changing these
        // numbers as well.
        bool heart = i == 1, snow = i == 2;
        list.picture(bgs[i].first, sizes[i][0], sizes[i][1], "offer popup backdrop",
                     [c, heart, snow](Image& img) {
                         UiKit::frame(img, c, c.lighter(0.75), 34, 18);
                         cairo_t* cr = img.cr();
                         for (int k = 0; k < 14; ++k) {
                             // The multipliers and remainders scatter 14 shapes in a fixed
                             // pattern, so each run draws the same picture. On the 560 by 520
                             // canvas, k = 6 gives 582 % 500 = 82 and so x 112, and 366 % 460 =
                             // 366 and so y 396. The centres stay at least 30 pixels from the
                             // edges. The canvas must be more than 60 pixels wide and high, or the
                             // divisor is no longer positive.
                             double x = 30 + (k * 97) % (img.width() - 60);
                             double y = 30 + (k * 61) % (img.height() - 60);
                             if (heart) {
                                 Paint::heart(cr, x, y, 22);
                                 pal::pink.alpha(0.35).set(cr);
                             } else if (snow) {
                                 // Six long, thin points make the star read as a snowflake.
                                 Paint::star(cr, x, y, 10, 3, 6);
                                 pal::white.alpha(0.7).set(cr);
                             } else {
                                 Paint::star(cr, x, y, 9, 4);
                                 pal::gold.alpha(0.5).set(cr);
                             }
                             // Each branch leaves a path and a source, and this one call paints
                             // them. It also clears the path, so the next round starts empty.
                             cairo_fill(cr);
                         }
                     });
    }
    list.picture("images/popup/offer/xmas_offer_cha.png", 200, 150, "the mascot in a winter hat",
                 [](Image& img) {
                     // The mascot goes first because the hat is laid over it.
                     UiKit::mascot(img, MascotFace::Happy);
                     cairo_t* cr = img.cr();
                     const double hat[] = {60, 40, 140, 40, 110, 2};
                     Paint::polygon(cr, hat, 3);
                     Paint::fillStroke(cr, pal::red, pal::outline, 3);
                     // The brim spans y 34 to 48 and hides the straight base of the red triangle
                     // at y 40.
                     Paint::roundRect(cr, 54, 34, 92, 14, 7);
                     Paint::fillStroke(cr, pal::white, pal::outline, 3);
                     // The bobble is centred close to the hat's tip at (110, 2) and painted last,
                     // so it covers the point.
                     cairo_arc(cr, 110, 6, 8, 0, 2 * M_PI);
                     Paint::fillStroke(cr, pal::white, pal::outline, 3);
                 });
    list.picture("images/popup/shop/icon_sale.png", 64, 64, "sale burst", [](Image& img) {
        // The inner radius is close to the outer one, which gives short teeth like a price burst.
        // With half the line width the tips reach 30 + 1.5 = 31.5, just inside the half size of
        // 32. The larger burst below is fitted in the same way, with 41.5 inside 42.
        Paint::star(img.cr(), 32, 32, 30, 24, 12);
        Paint::fillStroke(img.cr(), pal::red, pal::outline, 3);
    });
    list.picture("images/popup/shop/offer_icon_sale.png", 84, 84, "sale burst", [](Image& img) {
        Paint::star(img.cr(), 42, 42, 40, 32, 14);
        Paint::fillStroke(img.cr(), pal::red, pal::outline, 3);
    });
    // Has the same size as the placeholder photo below, whose circle also fills the canvas, so the
    // two discs coincide.
    list.picture("images/popup/passport/profile_clip.png", 120, 120,
                 "photo disc of the passport and its stencil",
                 [](Image& img) { UiKit::disc(img, pal::white, pal::white, 0); });
    list.picture("images/popup/passport/profile_img.png", 120, 120, "placeholder photo",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     cairo_arc(cr, 60, 60, 60, 0, 2 * M_PI);
                     // Setting the source leaves the path alone, so the gradient can be chosen
                     // between building the circle and filling it.
                     Paint::vgrad(cr, 0, 120, pal::sky.lighter(0.5), pal::sky);
                     cairo_fill(cr);
                     // The centre is 10 pixels below the middle to make room for the antenna,
                     // whose star rises about 1.54 radii. With a radius of 36 that reaches up to
                     // roughly y 15, while the feet end near y 107.
                     Mascot::draw(cr, 60, 70, 36, MascotFace::Normal, pal::cream);
                 });
    list.picture("images/popup/passport/profile_stroke.png", 130, 130, "ring around the photo",
                 [](Image& img) {
                     cairo_t* cr = img.cr();
                     // With a line width of 7 the ring covers radii 57.5 to 64.5, so it fits the
                     // canvas and overlaps the rim of a centred photo of radius 60 by 2.5 pixels.
                     // The gold stroke at half that width leaves a dark edge of 1.75 on both
                     // sides.
                     cairo_arc(cr, 65, 65, 61, 0, 2 * M_PI);
                     pal::outline.set(cr);
                     cairo_set_line_width(cr, 7);
                     cairo_stroke_preserve(cr);
                     pal::gold.set(cr);
                     cairo_set_line_width(cr, 3.5);
                     cairo_stroke(cr);
                 });
}

}  // namespace assetkit
