/*
 * Registers the side panel, leaderboard, landmark and postcard pictures of the map in an
 * AssetList. Each entry pairs a path, a pixel size and a description with a painter lambda that
 * draws through UiKit, Paint, Icons or LandmarkPainter. Nothing is painted in the two methods
 * themselves; they only hand the lambdas over. The lambdas capture by value, so none of them
 * depends on a loop variable or local table that ends with the method.
 */
#include <cmath>

#include "assetkit/CityCatalog.h"
#include "assetkit/LandmarkPainter.h"
#include "assetkit/MapAssets.h"
#include "assetkit/Paint.h"
#include "assetkit/UiKit.h"

namespace assetkit {

void MapAssets::addPanels(AssetList& list) {
    struct R {
        const char* path;
        int size;
        Icon icon;
        uint32_t bg;
    };
    // One size serves as both width and height, because these buttons are square.
    const R round[] = {
        {"images/panels/icon_leader.png", 90, Icon::Leader, 0x8E5BD8},
        {"images/panels/icon_map.png", 90, Icon::Map, 0x2EC4B6},
        {"images/panels/icon_passport.png", 90, Icon::Passport, 0x2F7DE1},
        {"images/panels/btn_option.png", 64, Icon::Gear, 0x8B4A1F},
    };
    for (const R& r : round) {
        // The table is a local array, so the icon and colour are copied out for the lambda instead
        // of letting it refer to r.
        Icon ic = r.icon;
        Colour bg = Colour::hex(r.bg);
        list.picture(r.path, r.size, r.size, "round button with an icon",
                     [ic, bg](Image& img) { UiKit::roundButton(img, bg, ic, pal::white); });
    }
    list.picture("images/panels/btn_info.png", 26, 26, "info mark",
                 [](Image& img) { UiKit::icon(img, Icon::Info, pal::white, 1.0); });
    list.picture("images/panels/btn_plus.png", 28, 28, "plus button",
                 [](Image& img) { UiKit::icon(img, Icon::Plus, pal::white, 1.0); });
    list.picture("images/panels/icon_film.png", 40, 40, "film icon (lives)",
                 [](Image& img) { UiKit::icon(img, Icon::Film, pal::white, 1.0); });
    list.picture("images/panels/icon_dia.png", 40, 40, "gem icon",
                 [](Image& img) { UiKit::icon(img, Icon::Gem, pal::white, 1.0); });
    list.picture("images/panels/icon_hint.png", 36, 36, "hint icon",
                 [](Image& img) { UiKit::icon(img, Icon::Hint, pal::white, 1.0); });
    // Nothing varies along x, so the strip can be widened without a seam. From top to bottom, the
    // brown body covers 0 to 76 with a light line at 4 to 7, and the dark edge covers 76 to 82.
    // The gradient is set up for the full 82, so the body stops at about 93 percent of the way to
    // its second colour.
    list.picture("images/panels/top_bar.png", 10, 82, "nine-slice top bar strip", [](Image& img) {
        cairo_t* cr = img.cr();
        Paint::vgrad(cr, 0, 82, Colour::hex(0x6B3A1E), Colour::hex(0x8B4A1F));
        cairo_rectangle(cr, 0, 0, 10, 76);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 76, 10, 6);
        pal::outline.alpha(0.8).set(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 4, 10, 3);
        pal::white.alpha(0.2).set(cr);
        cairo_fill(cr);
    });
    list.picture("images/panels/cbg_top.png", 172, 46, "counter capsule of the top bar",
                 [](Image& img) { UiKit::plate(img, Colour::hex(0x3B2010), pal::outline, 20, 3); });
    list.picture("images/panels/cbg_offer.png", 170, 90, "offer badge of the top panel",
                 [](Image& img) {
                     // The button has to come first, as the gift is painted over it.
                     UiKit::button(img, pal::pink, 20);
                     Icons::draw(img.cr(), Icon::Gift, 22, 45, 40);
                 });
    struct O {
        const char* path;
        uint32_t colour;
        Icon icon;
    };
    const O offers[] = {{"images/panels/bf_offer_icon.png", 0x2B2B2B, Icon::Gift},
                        {"images/panels/xmas_offer_icon.png", 0xC0392B, Icon::Gift},
                        {"images/panels/valentine_offer_icon.png", 0xFF6FA5, Icon::Heart}};
    for (const O& o : offers) {
        Colour c = Colour::hex(o.colour);
        Icon ic = o.icon;
        list.picture(o.path, 110, 110, "seasonal offer badge",
                     [c, ic](Image& img) { UiKit::roundButton(img, c, ic, pal::white); });
    }
    list.picture("images/panels/cbg_rank.png", 300, 640, "leaderboard column",
                 [](Image& img) { UiKit::frame(img, pal::purple, Colour::hex(0x2B2450), 24, 12); });
    list.picture("images/panels/cbg_last_rank.png", 280, 150, "last week's podium plate",
                 [](Image& img) { UiKit::plate(img, Colour::hex(0x3E3470), pal::outline, 18); });
    list.picture("images/panels/cbg_list.png", 265, 48, "leaderboard row",
                 [](Image& img) { UiKit::plate(img, Colour::hex(0x4A3F85), pal::outline, 14, 2); });
    // Same size, corner and line width as the ordinary row above, so the two can replace each
    // other in the list; only the fill differs.
    list.picture("images/panels/cbg_list_me.png", 265, 48, "own leaderboard row", [](Image& img) {
        UiKit::plate(img, pal::orange.darker(0.1), pal::outline, 14, 2);
    });
    list.picture("images/panels/cbg_mylist.png", 280, 50, "own entry plate", [](Image& img) {
        UiKit::plate(img, pal::orange.darker(0.1), pal::outline, 16, 2);
    });
    list.picture("images/panels/icon_rank_bg.png", 36, 36, "rank number badge",
                 [](Image& img) { UiKit::disc(img, Colour::hex(0x6A5FB0), pal::outline, 2.5); });
    // Fill and rim are both white, which leaves a plain shape with no coloured edge.
    list.picture("images/panels/photo_cbg.png", 44, 44, "row photo disc and stencil",
                 [](Image& img) { UiKit::disc(img, pal::white, pal::white, 0); });
    list.picture("images/panels/last_photo_cbg.png", 60, 60, "podium photo disc and stencil",
                 [](Image& img) { UiKit::disc(img, pal::white, pal::white, 0); });
}

// Adds two pictures for each landmark number, a small map model and a larger card, and then one
// postcard for each city in the catalog.
void MapAssets::addLandmarks(AssetList& list) {
    // The number is both the catalog key and the file name, so CityCatalog::landmark must answer
    // for each value from 1 to 96.
    for (int n = 1; n <= 96; ++n) {
        const Landmark& lm = CityCatalog::landmark(n);
        std::string name = lm.names[0];
        list.picture("images/episode/landmark/" + std::to_string(n) + ".png", 110, 120,
                     "map model of " + name, [lm](Image& img) {
                         // The box of 100 by 112 at (5, 4) leaves 5 pixels at the sides and 4
                         // above and below on the 110 by 120 canvas.
                         LandmarkPainter::draw(img.cr(), lm.kind, 5, 4, 100, 112, lm.colour, 3);
                     });
        list.picture("images/landmark/" + std::to_string(n) + ".png", 220, 200,
                     "card picture of " + name, [lm](Image& img) {
                         cairo_t* cr = img.cr();
                         Paint::roundRect(cr, 4, 4, 212, 192, 22);
                         Paint::vgrad(cr, 4, 196, pal::sky.lighter(0.3), pal::cream);
                         // The path is kept for the outline. That line is 4 wide and centred on an
                         // edge 4 pixels in, so it covers 2 to 6 and is not cut off by the canvas.
                         cairo_fill_preserve(cr);
                         pal::outline.set(cr);
                         cairo_set_line_width(cr, 4);
                         cairo_stroke(cr);
                         // The grass spans y 162 to 190 and the landmark's box ends at 24 + 154 =
                         // 178, so the model stands on the grass. It is drawn afterwards to
                         // overlap it.
                         Paint::ellipse(cr, 110, 176, 90, 14);
                         pal::green.alpha(0.8).set(cr);
                         cairo_fill(cr);
                         LandmarkPainter::draw(cr, lm.kind, 40, 24, 140, 154, lm.colour, 3.5);
                     });
    }
    for (const City& c : CityCatalog::all()) {
        City city = c;
        list.picture("images/episode/citymap/" + std::to_string(c.number) + ".jpg", 220, 220,
                     "postcard of " + c.names[0] + " with its four landmarks", [city](Image& img) {
                         cairo_t* cr = img.cr();
                         // cairo_paint needs no path and covers the whole canvas, so the sky must
                         // be the first layer.
                         Paint::vgrad(cr, 0, 220, city.skyTop, city.skyBottom);
                         cairo_paint(cr);
                         // The sun goes in before the landmarks, so that the fourth one, whose box
                         // starts at x 160 and y 30, can stand in front of it.
                         cairo_arc(cr, 170, 50, 22, 0, 2 * M_PI);
                         pal::yellow.lighter(0.3).set(cr);
                         cairo_fill(cr);
                         const double xs[] = {8, 60, 112, 160};
                         const double hs[] = {150, 170, 130, 160};
                         for (int i = 0; i < 4; ++i) {
                             // The loop reads four entries, so a city must have at least four
                             // landmarks.
                             const Landmark& lm = city.landmarks[static_cast<size_t>(i)];
                             // Subtracting the height from 190 puts each base on one line: a
                             // height of 150 starts at y 40 and one of 130 at y 60. The 56 wide
                             // boxes overlap slightly, 8 to 64 and 60 to 116 for the first two,
                             // and the later one lies in front.
                             LandmarkPainter::draw(cr, lm.kind, xs[i], 190 - hs[i], 56, hs[i],
                                                   lm.colour, 2);
                         }
                         // Drawn last, from y 188, so the ground hides the bottom 2 pixels of the
                         // landmark boxes.
                         cairo_rectangle(cr, 0, 188, 220, 32);
                         Paint::fillStroke(cr, city.ground, pal::outline, 2);
                     });
    }
}

}  // namespace assetkit
