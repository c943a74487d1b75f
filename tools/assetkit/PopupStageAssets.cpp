/*
 * Adds the pictures of the stage result, ranking, lobby and landmark popups to an AssetList. Each
 * entry joins a path, a pixel size, a description and a callback that paints into an Image,
 * through UiKit for shared shapes or with Paint and cairo for one-off ones. Families that differ
 * only in colour or symbol come from small tables. Callbacks that need such a value hold their own
 * copy, so they do not depend on loop variables or local tables.
 */
#include <cmath>
#include <vector>

#include "assetkit/Paint.h"
#include "assetkit/PopupAssets.h"
#include "assetkit/UiKit.h"

namespace assetkit {

void PopupAssets::addStage(AssetList& list) {
    const std::string p = "images/popup/stage/";
    // Shared recipe for flat panels. The size passed to UiKit::plate is a fifth of the canvas's
    // shorter side: 20 for 100x100, 16.4 for 82x82 and 6.4 for the 160x32 name plate. The painting
    // callback copies col because that local ends with each call of the helper.
    auto plate = [&](const std::string& name, int w, int h, uint32_t c, const std::string& how) {
        Colour col = Colour::hex(c);
        list.picture(p + name, w, h, how, [col](Image& img) {
            UiKit::plate(img, col, pal::outline.mix(col, 0.3),
                         std::min(img.width(), img.height()) * 0.2, 3);
        });
    };
    // The insets add up as x, y, width and height of the stretchable centre: 40 + 20 + 40 fills
    // the 100 pixels. A new canvas size needs new insets, or the corners would stretch.
    list.picture(p + "frame.png", 100, 100, "nine-slice result frame (insets 40,40,20,20)",
                 [](Image& img) { UiKit::frame(img, pal::orange, pal::cream, 26, 16); });
    list.picture(p + "frame_landmark.png", 100, 100,
                 "nine-slice landmark frame, violet (insets 40,40,20,20)",
                 [](Image& img) { UiKit::frame(img, pal::purple, pal::cream, 26, 16); });
    plate("cbg_01.png", 100, 100, 0xF3E0FF, "nine-slice panel (insets 20,20,60,60)");
    plate("cbg_02.png", 100, 100, 0xFFFFFF, "nine-slice picture frame (insets 20,20,60,60)");
    plate("cbg_03.png", 82, 82, 0xFFF1D6, "nine-slice bar and gift face (insets 40,40,2,2)");
    // 0xFFE08A marks the selected or own item. This plate, rank_item_cbg_me.png and
    // cbg_landmark_select.png each keep the size of their plain partner, so swapping the two
    // shifts no layout.
    plate("cbg_04.png", 82, 82, 0xFFE08A, "nine-slice selected gift face (insets 40,40,2,2)");
    plate("contents_cbg.png", 80, 80, 0xFBE3B8,
          "nine-slice content box (insets 20,20,40,40 and 40,40,20,20)");
    plate("stage_cbg.png", 370, 460, 0xFFF7E6, "left page of the result");
    plate("rank_cbg.png", 280, 440, 0xFFF7E6, "ranking page of the result");
    plate("cbg_lobby.png", 600, 230, 0xFBE3B8, "lobby seat panel");
    plate("bg_lobby.png", 130, 180, 0xFFFFFF, "lobby seat");
    plate("number_cbg.png", 180, 110, 0xFFF1D6, "score values plate");
    plate("rank_item_cbg.png", 240, 78, 0xFFFFFF, "ranking row");
    plate("rank_item_cbg_me.png", 240, 78, 0xFFE08A, "own ranking row");
    plate("cbg_landmark.png", 176, 220, 0xFFF7E6, "landmark card");
    plate("cbg_landmark_select.png", 176, 220, 0xFFE08A, "landmark card about to be played");
    plate("cbg_landmark_title.png", 160, 32, 0x8E5BD8, "landmark name plate");
    list.picture(p + "rank_line.png", 8, 470, "divider", [](Image& img) {
        // Centred in the 8 pixel canvas with 2 free on each side; radius 2 is half the bar's
        // width, which rounds its ends.
        Paint::roundRect(img.cr(), 2, 0, 4, 470, 2);
        pal::wood.alpha(0.6).set(img.cr());
        cairo_fill(img.cr());
    });
    list.picture(p + "cbg_line.png", 130, 4, "divider", [](Image& img) {
        cairo_rectangle(img.cr(), 0, 1, 130, 2);
        pal::wood.set(img.cr());
        cairo_fill(img.cr());
    });
    list.picture(p + "icon_score_bar.png", 6, 40, "label divider", [](Image& img) {
        Paint::roundRect(img.cr(), 1, 0, 4, 40, 2);
        pal::wood.set(img.cr());
        cairo_fill(img.cr());
    });
    for (const char* name : {"normal_title.png", "normal_title2.png"}) {
        // Only the width depends on the name: 380 for normal_title.png, 560 for the other. The
        // std::string makes this a comparison of text rather than of pointers.
        list.picture(p + name, std::string(name) == "normal_title.png" ? 380 : 560, 80,
                     "title ribbon", [](Image& img) { UiKit::ribbon(img, pal::orange, ""); });
    }
    list.picture(p + "landmark_title.png", 380, 80, "landmark title ribbon",
                 [](Image& img) { UiKit::ribbon(img, pal::purple, ""); });
    list.picture(p + "title_bg.png", 400, 74, "landmark popup title ribbon",
                 [](Image& img) { UiKit::ribbon(img, pal::purple, ""); });
    // Order matters: the number drawn on a medal is counted from the row's position, not taken
    // from the file name.
    const std::pair<const char*, uint32_t> medals[] = {
        {"icon_rank1.png", 0xFFB400}, {"icon_rank2.png", 0xC0C8D2}, {"icon_rank3.png", 0xD08A4A}};
    int place = 1;
    for (const auto& m : medals) {
        Colour c = Colour::hex(m.second);
        int n = place++;
        list.picture(
            p + m.first, 40, 44, "medal of place " + std::to_string(n), [c, n](Image& img) {
                cairo_t* cr = img.cr();
                // Corners as x, y pairs. ribbon2 mirrors this strap about x = 20, so 10 becomes 30
                // and 24 becomes 16. Blue is painted second and lies on top where the two cross.
                const double ribbon[] = {10, 0, 18, 0, 24, 18, 16, 18};
                Paint::polygon(cr, ribbon, 4);
                Paint::fillStroke(cr, pal::red, pal::outline, 2);
                const double ribbon2[] = {30, 0, 22, 0, 16, 18, 24, 18};
                Paint::polygon(cr, ribbon2, 4);
                Paint::fillStroke(cr, pal::blue, pal::outline, 2);
                // The disc comes after the straps to hide their lower ends: it spans y 14 to 42,
                // while they stop at 18.
                cairo_arc(cr, 20, 28, 14, 0, 2 * M_PI);
                Paint::fillStroke(cr, c, pal::outline, 2.5);
                UiKit::text(img, std::to_string(n), 20, 28, 17, pal::white, pal::outline, 2);
            });
    }
    list.picture(p + "icon_rank4.png", 34, 34, "plain place badge",
                 [](Image& img) { UiKit::disc(img, Colour::hex(0x9AA0A6), pal::outline, 2.5); });
    list.picture(p + "icon_rank_bg.png", 34, 34, "place number badge",
                 [](Image& img) { UiKit::disc(img, pal::sky, pal::outline, 2.5); });
    list.picture(p + "icon_point.png", 36, 36, "weekly point coin",
                 [](Image& img) { UiKit::icon(img, Icon::Coin, pal::white, 1.0); });
    list.picture(p + "icon_star.png", 16, 16, "small star",
                 [](Image& img) { UiKit::icon(img, Icon::Star, pal::gold, 1.05); });
    list.picture(p + "icon_film.png", 50, 40, "film icon",
                 [](Image& img) { UiKit::icon(img, Icon::Film, pal::white, 1.0); });
    list.picture(p + "icon_retry.png", 26, 26, "retry arrow",
                 [](Image& img) { UiKit::icon(img, Icon::Retry, pal::white, 1.0); });
    list.picture(p + "icon_spot.png", 80, 80, "question mark of an uncleared landmark",
                 [](Image& img) { UiKit::icon(img, Icon::Question, pal::purple, 0.9); });
    list.picture(p + "add_film.png", 40, 40, "film that flies to the counter",
                 [](Image& img) { UiKit::icon(img, Icon::Film, pal::white, 1.0); });
    // Shares its 84x84 canvas with complete_star.png, so an earned star can take the slot's place
    // without being moved.
    list.picture(p + "star_bg.png", 84, 84, "empty star slot", [](Image& img) {
        Paint::star(img.cr(), 42, 44, 40, 18);
        Paint::fillStroke(img.cr(), Colour::hex(0xD9C9A8), pal::outline, 3);
    });
    list.picture(p + "complete_star.png", 84, 84, "earned star",
                 [](Image& img) { UiKit::icon(img, Icon::Star, pal::gold, 1.0); });
    list.picture(p + "gift_effect.png", 160, 160, "glow behind the chosen gift",
                 [](Image& img) { UiKit::glow(img, pal::yellow); });
    list.picture(p + "cha_gift.png", 140, 110, "the mascot with a present", [](Image& img) {
        UiKit::mascot(img, MascotFace::Happy);
        // Drawn after the mascot so that the present lies in front.
        Icons::draw(img.cr(), Icon::Gift, 110, 80, 46);
    });
    list.sheet(p + "gift_box.png", 157, 203, 2, "gift box closed and open", [](Image& img, int f) {
        cairo_t* cr = img.cr();
        // Frame 0 puts the closed lid at 70; being 30 high, it ends at 100, just where the box
        // begins. Frame 1 lifts it by 40.
        double lidY = f == 0 ? 70 : 30;
        Paint::roundRect(cr, 28, 100, 101, 80, 8);
        Paint::fillStroke(cr, pal::red, pal::outline, 3);
        cairo_rectangle(cr, 70, 100, 17, 80);
        Paint::fillStroke(cr, pal::yellow, pal::outline, 2);
        cairo_save(cr);
        if (f == 1) {
            // Turns the lid about its centre (78, lidY + 15) by 0.35 radians, about 20 degrees,
            // counterclockwise. Without the two shifts cairo would turn it about the canvas origin
            // and swing it out of place.
            cairo_translate(cr, 78, lidY + 15);
            cairo_rotate(cr, -0.35);
            cairo_translate(cr, -78, -(lidY + 15));
        }
        Paint::roundRect(cr, 20, lidY, 117, 30, 8);
        Paint::fillStroke(cr, pal::red.lighter(0.15), pal::outline, 3);
        cairo_rectangle(cr, 70, lidY, 17, 30);
        Paint::fillStroke(cr, pal::yellow, pal::outline, 2);
        // Two bow loops mirrored about x = 78: with centres at 60 and 96 and a radius of 18 they
        // meet there. They are drawn before the restore so that they tilt with the lid.
        for (int s : {-1, 1}) {
            Paint::ellipse(cr, 78 + 18 * s, lidY - 8, 18, 10);
            Paint::fillStroke(cr, pal::yellow, pal::outline, 2.5);
        }
        cairo_restore(cr);
    });
    // Results speak in symbols, so every language reads them; words come from the texts.
    const struct {
        const char* name;
        const char* how;
        uint32_t colour;
        std::vector<Icon> symbols;
    } banners[] = {
        {"win.png", "three stars", 0xFFC83D, {Icon::Star, Icon::Star, Icon::Star}},
        {"finish.png", "a check between stars", 0x5AB8FF, {Icon::Star, Icon::Check, Icon::Star}},
        {"failed.png", "a cross", 0x9AA0A6, {Icon::Cross}},
        {"stage_success.png",
         "a trophy between stars",
         0xB48CFF,
         {Icon::Star, Icon::Trophy, Icon::Star}}};
    for (const auto& b : banners) {
        Colour c = Colour::hex(b.colour);
        // The banners table ends with addStage; captured by value, this list of symbols belongs to
        // the callback.
        std::vector<Icon> symbols = b.symbols;
        list.picture(p + b.name, 420, 110, std::string("wordless result ribbon: ") + b.how,
                     [symbols, c](Image& img) { UiKit::emblem(img, symbols, c, pal::yellow); });
    }
    const struct {
        const char* name;
        const char* how;
        uint32_t colour;
        Icon symbol;
    } stamps[] = {{"stamp_win.png", "a trophy", 0xE8474C, Icon::Trophy},
                  {"stamp_clear.png", "a check", 0x2F7DE1, Icon::Check},
                  {"stamp_failed.png", "a cross", 0x7A7F87, Icon::Cross}};
    for (const auto& s : stamps) {
        Colour c = Colour::hex(s.colour);
        Icon symbol = s.symbol;
        list.picture(p + s.name, 64, 64, std::string("rubber stamp with ") + s.how,
                     [symbol, c](Image& img) { UiKit::stamp(img, c, symbol); });
    }
}

}  // namespace assetkit
