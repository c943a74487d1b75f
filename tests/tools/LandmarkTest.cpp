// Every landmark is drawn as itself: its own painter, and pictures that do not look alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "StageChecks.h"
#include "assetkit/CityCatalog.h"
#include "assetkit/Image.h"
#include "assetkit/LandmarkPainter.h"

using namespace assetkit;
using namespace assetkit::testing;

namespace {

// Drawn in one shared colour, so that only the drawing tells two landmarks apart, the map models
// of two different buildings of one sort (two lighthouses, two lattice towers, two wheels) stay
// more than 50 of the 512 hash bits apart; a painter reused for another landmark comes out
// identical.
constexpr int kSameBuilding = 40;

// The map model as the kit draws it, in cream, hashed over white.
PictureHash modelHash(LandmarkKind kind) {
    Image img(110, 120);
    LandmarkPainter::draw(img.cr(), kind, 5, 4, 100, 112, pal::cream, 3);
    img.flush();
    std::vector<unsigned char> rgb(static_cast<size_t>(img.width()) * img.height() * 3);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Premultiplied: over white each channel gains what the alpha leaves.
            uint32_t p = img.pixel(x, y);
            unsigned a = p >> 24;
            unsigned char* o = &rgb[(static_cast<size_t>(y) * img.width() + x) * 3];
            o[0] = static_cast<unsigned char>(((p >> 16) & 0xFF) + 255 - a);
            o[1] = static_cast<unsigned char>(((p >> 8) & 0xFF) + 255 - a);
            o[2] = static_cast<unsigned char>((p & 0xFF) + 255 - a);
        }
    }
    return pictureHash(rgb, img.width(), img.height());
}

}  // namespace

TEST(Landmarks, EveryLandmarkHasAPainterOfItsOwn) {
    std::set<LandmarkKind> kinds;
    for (int n = 1; n <= 96; ++n) {
        EXPECT_TRUE(kinds.insert(CityCatalog::landmark(n).kind).second)
            << "landmark " << n << " shares its drawing";
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(LandmarkKind::Count)) << "a painter nobody uses";
}

TEST(Landmarks, NoTwoLandmarksAreDrawnAlike) {
    std::vector<PictureHash> hashes;
    for (int n = 1; n <= 96; ++n) {
        hashes.push_back(modelHash(CityCatalog::landmark(n).kind));
    }
    int worst = 512;
    std::string pair;
    for (size_t i = 0; i < hashes.size(); ++i) {
        for (size_t j = i + 1; j < hashes.size(); ++j) {
            int d = hashDistance(hashes[i], hashes[j]);
            if (d < worst) {
                worst = d;
                pair = CityCatalog::landmark(static_cast<int>(i) + 1).names[0] + " and " +
                       CityCatalog::landmark(static_cast<int>(j) + 1).names[0];
            }
        }
    }
    EXPECT_GE(worst, kSameBuilding) << pair;
    std::printf("closest landmarks, %s, differ in %d of 512 hash bits\n", pair.c_str(), worst);
}
