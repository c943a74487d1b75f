#include "assetkit/ShareCards.h"

#include "assetkit/CityCatalog.h"
#include "assetkit/LandmarkPainter.h"
#include "assetkit/Paint.h"
#include "assetkit/UiKit.h"

namespace assetkit {

namespace {

void card(Image& img, const City& city, const Landmark& lm, MascotFace face,
          const std::string& line1, const std::string& line2) {
    cairo_t* cr = img.cr();
    double w = img.width(), h = img.height();
    Paint::vgrad(cr, 0, h, city.skyTop, city.skyBottom);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, h - 34, w, 34);
    Paint::fillStroke(cr, city.ground, pal::outline, 3);
    LandmarkPainter::draw(cr, lm.kind, w - 150, 20, 130, h - 50, lm.colour, 3);
    Mascot::shadow(cr, 70, h - 26, 44, 8);
    Mascot::draw(cr, 70, h - 70, 40, face);
    UiKit::text(img, line1, 215, 70, 40, pal::white, pal::outline, 4, Face::Display, 230);
    UiKit::text(img, line2, 215, 120, 22, pal::white, pal::outline, 3, Face::Display, 230);
    UiKit::text(img, "GlimmerGallery", 215, 160, 18, pal::yellow, pal::outline, 3, Face::Display);
}

}  // namespace

void ShareCards::add(AssetList& list) {
    const MascotFace faces[] = {MascotFace::Happy, MascotFace::Completed, MascotFace::Star,
                                MascotFace::Find, MascotFace::Surprised};
    for (int s = 1; s <= 480; ++s) {
        const City& city = CityCatalog::city((s - 1) / 20 + 1);
        for (int k = 1; k <= 5; ++k) {
            const Landmark& lm = city.landmarks[static_cast<size_t>((s + k) % 4)];
            MascotFace face = faces[k - 1];
            list.picture(
                "images/posting/stage/" + std::to_string(s) + "_" + std::to_string(k) + ".png",
                kWidth, kHeight, "share card of a cleared stage, look " + std::to_string(k),
                [&city, &lm, face, s](Image& img) {
                    card(img, city, lm, face, "STAGE " + std::to_string(s), city.names[0]);
                },
                Root::Content, "share");
        }
    }
    for (int l = 1; l <= 96; ++l) {
        const City& city = CityCatalog::city((l - 1) / 4 + 1);
        const Landmark& lm = CityCatalog::landmark(l);
        list.picture(
            "images/posting/landmark/" + std::to_string(l) + ".png", kWidth, kHeight,
            "share card of a collected landmark",
            [&city, &lm](Image& img) {
                card(img, city, lm, MascotFace::Completed, "LANDMARK!", lm.names[0]);
            },
            Root::Content, "share");
    }
    for (int c = 1; c <= 24; ++c) {
        const City& city = CityCatalog::city(c);
        list.picture(
            "images/posting/episode/episode_" + std::to_string(c) + ".png", kWidth, kHeight,
            "share card of a departure",
            [&city](Image& img) {
                card(img, city, city.landmarks[0], MascotFace::Happy, "BON VOYAGE!",
                     "Leaving " + city.names[0]);
            },
            Root::Content, "share");
    }
}

}  // namespace assetkit
