/*
 * Registers the share cards, all painted by card() at one fixed size. add() walks through stages,
 * landmarks and cities in turn, derives the catalogue entries from the running number and gives
 * card() a face, a symbol and an optional figure. That makes 2400 stage cards, 96 landmark cards
 * and 24 departure cards.
 */
#include "assetkit/ShareCards.h"

#include "assetkit/CityCatalog.h"
#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/UiKit.h"

namespace assetkit {

namespace {

// The card speaks in symbols and digits, so friends read it in any language; the words of a
// post come from the player's own text tables.
void card(Image& img, const City& city, const Landmark& lm, MascotFace face, Icon symbol,
          const std::string& figure) {
    cairo_t* cr = img.cr();
    double w = img.width(), h = img.height();
    Paint::vgrad(cr, 0, h, city.skyTop, city.skyBottom);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, h - 34, w, 34);
    Paint::fillStroke(cr, city.ground, pal::outline, 3);
    // The landmark reaches down to 180, 4 pixels below the ground's top edge at 176, so it stands
    // in the ground and not on its outline.
    LandmarkPainter::draw(cr, lm.kind, w - 150, 20, 130, h - 50, lm.colour, 3);
    Mascot::shadow(cr, 70, h - 26, 44, 8);
    Mascot::draw(cr, 70, h - 70, 40, face);
    // Without a figure the symbol is centred over the title at 215; with one it moves left to make
    // room for the number at 255.
    double at = figure.empty() ? 215 : 170;
    Icons::draw(cr, symbol, at, 90, 80, pal::yellow);
    if (!figure.empty()) {
        UiKit::text(img, figure, 255, 92, 52, pal::white, pal::outline, 4, Face::Display, 100);
    }
    UiKit::text(img, "GlimmerGallery", 215, 160, 18, pal::yellow, pal::outline, 3, Face::Display);
}

}  // namespace

void ShareCards::add(AssetList& list) {
    const MascotFace faces[] = {MascotFace::Happy, MascotFace::Completed, MascotFace::Star,
                                MascotFace::Find, MascotFace::Surprised};
    for (int s = 1; s <= 480; ++s) {
        // Twenty stages share a city: 1 to 20 give city 1, and 480 gives city 24.
        const City& city = CityCatalog::city((s - 1) / 20 + 1);
        for (int k = 1; k <= 5; ++k) {
            // Looks 1 to 4 show the city's four landmarks, each once. Look 5 repeats the landmark
            // of look 1 with another face; stage 1 uses indexes 2, 3, 0, 1, 2.
            const Landmark& lm = city.landmarks[static_cast<size_t>((s + k) % 4)];
            MascotFace face = faces[k - 1];
            // city and lm are held by reference, so the entries must outlive the painter; face and
            // s are copied.
            list.picture(
                "images/posting/stage/" + std::to_string(s) + "_" + std::to_string(k) + ".png",
                kWidth, kHeight, "share card of a cleared stage, look " + std::to_string(k),
                [&city, &lm, face, s](Image& img) {
                    card(img, city, lm, face, Icon::Star, std::to_string(s));
                },
                Root::Content, "share");
        }
    }
    for (int l = 1; l <= 96; ++l) {
        // Landmarks are numbered through all cities, four to each, so 5 belongs to city 2.
        const City& city = CityCatalog::city((l - 1) / 4 + 1);
        const Landmark& lm = CityCatalog::landmark(l);
        list.picture(
            "images/posting/landmark/" + std::to_string(l) + ".png", kWidth, kHeight,
            "share card of a collected landmark",
            [&city, &lm](Image& img) {
                card(img, city, lm, MascotFace::Completed, Icon::Trophy, "");
            },
            Root::Content, "share");
    }
    for (int c = 1; c <= 24; ++c) {
        const City& city = CityCatalog::city(c);
        list.picture(
            "images/posting/episode/episode_" + std::to_string(c) + ".png", kWidth, kHeight,
            "share card of a departure",
            [&city](Image& img) {
                card(img, city, city.landmarks[0], MascotFace::Happy, Icon::Plane, "");
            },
            Root::Content, "share");
    }
}

}  // namespace assetkit
