// The stage pictures as they are composed and cut, before they are written.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assetkit/CityCatalog.h"
#include "assetkit/CityLook.h"
#include "assetkit/Image.h"
#include "assetkit/LandmarkPainter.h"
#include "assetkit/SceneComposer.h"
#include "assetkit/StageBuilder.h"

using namespace assetkit;

TEST(Scenes, EveryKindInEveryCityIsDeepAndLaidOutAnewForEachPicture) {
    for (int city = 1; city <= 24; ++city) {
        const City& c = CityCatalog::city(city);
        for (int k = 0; k < static_cast<int>(SceneKind::Count); ++k) {
            auto kind = static_cast<SceneKind>(k);
            SCOPED_TRACE(std::string(SceneComposer::name(kind)) + " in city " +
                         std::to_string(city));
            std::set<std::vector<int>> layouts;
            for (int seed = 0; seed < 3; ++seed) {
                // The generator depends only on the seed and the label, so a failing layout comes
                // back on the next run.
                Rng rng = Rng::forKey(static_cast<uint64_t>(seed), "layout");
                // 4 * city - 3 is the first of the city's four landmarks, such as 5 for city 2.
                Scene s = SceneComposer::compose(c, 4 * city - 3, kind, rng);
                EXPECT_GE(s.objects.size(), 40u);
                EXPECT_LE(s.objects.size(), 80u);
                EXPECT_GE(s.candidates.size(), 10u);
                // The layout is reduced to the whole-pixel x of its objects in list order. Equal
                // lists collapse in the set, so it reaches three entries only when all three seeds
                // differ.
                std::vector<int> where;
                for (const SceneObject& o : s.objects) {
                    where.push_back(static_cast<int>(o.x));
                }
                layouts.insert(where);
            }
            EXPECT_EQ(layouts.size(), 3u) << "the same layout twice";
        }
    }
}

TEST(Scenes, NoTwoCitiesShowTheSamePlacesInTheSameOrder) {
    std::set<std::vector<SceneKind>> seen;
    std::set<SceneKind> used;
    for (int city = 1; city <= 24; ++city) {
        const CityLook& look = CityLooks::of(city);
        // The order counts: two cities may share the same places as long as they list them
        // differently.
        EXPECT_TRUE(seen.insert(look.places).second) << "city " << city;
        used.insert(look.places.begin(), look.places.end());
    }
    // Exactly one kind has to stay out of all the cities' lists. Leaving out a second one fails,
    // and so does bringing that one in.
    EXPECT_EQ(used.size(), static_cast<size_t>(SceneKind::Count) - 1) << "a place is never shown";
}

TEST(Differences, EasyStagesChangeWholeThingsAndHardOnesSmallerSubtlerOnes) {
    // Sums over all measured pictures, except sky, which keeps the highest count found in a single
    // picture.
    struct Curve {
        int changed = 0, patches = 0, whole = 0, sky = 0;
        std::set<Change> kinds;
    };
    // Builds four pictures that differ only in the key passed last, and asks for six changes in
    // each.
    auto measure = [](double difficulty, SceneKind kind, int city) {
        Curve out;
        for (int n = 0; n < 4; ++n) {
            StepPlan plan;
            plan.landmark = 4 * city - 3;
            plan.kind = kind;
            plan.difficulty = difficulty;
            plan.count = 6;
            StepPicture step = StageBuilder::buildStep(CityCatalog::city(city), plan, 7,
                                                       "curve/" + std::to_string(n));
            int skyHere = 0;
            for (const Patch& p : step.patches) {
                out.changed += p.changedPixels;
                out.patches++;
                // The comparison adds 0 or 1, so whole counts patches that recolour, remove or add
                // a thing.
                out.whole += p.change == Change::Recolour || p.change == Change::Remove ||
                             p.change == Change::Add;
                out.kinds.insert(p.change);
                skyHere += p.sky;
                // Has to be an EXPECT: a fatal assertion would not compile in a lambda that
                // returns a value.
                EXPECT_GE(p.changedPixels, StageBuilder::kMinChangedPixels);
            }
            out.sky = std::max(out.sky, skyHere);
        }
        return out;
    };
    Curve easy = measure(0, SceneKind::Street, 1);
    Curve hard = measure(1, SceneKind::Street, 24);
    // Four pictures of six changes ask for 24, so a few may be missing. This also keeps the
    // divisions below away from zero.
    ASSERT_GE(easy.patches, 20);
    ASSERT_GE(hard.patches, 20);
    EXPECT_EQ(easy.whole, easy.patches) << "the first city only adds, removes or recolours";
    // Strictly less than half: of 24 patches at most 11 may change a whole thing.
    EXPECT_LT(hard.whole * 2, hard.patches) << "the last city mostly changes details";
    EXPECT_GE(hard.kinds.size(), 5u);
    // Compares average pixels per patch in whole numbers. If easy patches average 100 pixels, hard
    // ones must average below 50.
    EXPECT_LT(hard.changed / hard.patches, easy.changed / easy.patches / 2)
        << "later changes are smaller";
    EXPECT_LE(easy.sky, 1);
    EXPECT_LE(hard.sky, 1);
}

TEST(Landmarks, EveryKindHasItsOwnShape) {
    // Drawn as the map icon is, each kind must differ from every other in a sixth or more of its
    // picture (where it stands, and where its outlines and details run): no two landmark kinds
    // may come out as the same building.
    const int w = 80, h = 100;
    std::map<int, std::vector<uint8_t>> looks;
    for (int k = 0; k < static_cast<int>(LandmarkKind::Count); ++k) {
        Image img(w, h);
        LandmarkPainter::draw(img.cr(), static_cast<LandmarkKind>(k), 4, 4, w - 8, h - 8,
                              pal::cream, 2);
        img.flush();
        std::vector<uint8_t> m(static_cast<size_t>(w) * h);
        int inked = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint32_t p = img.pixel(x, y);
                // A plain sum of the three channels, from 0 to 765, without weights.
                int luma = static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
                // Sorts pixels into 0 for mostly transparent, 2 for dark and 1 for light. An
                // opaque grey of 96 sums to 288 and counts as dark, while one of 110 sums to 330
                // and counts as light.
                uint8_t v = (p >> 24) < 128 ? 0 : (luma < 300 ? 2 : 1);
                m[static_cast<size_t>(y) * w + x] = v;
                inked += v != 0;
            }
        }
        // Of the 8000 pixels more than 800 must be inked; two nearly empty pictures would make the
        // comparison below meaningless.
        EXPECT_GT(inked, w * h / 10) << "kind " << k << " draws almost nothing";
        looks[k] = m;
    }
    for (auto a = looks.begin(); a != looks.end(); ++a) {
        for (auto b = std::next(a); b != looks.end(); ++b) {
            // Pixels blank in both pictures enter neither count, so a large empty background
            // cannot make two shapes seem more alike.
            int apart = 0, either = 0;
            for (size_t i = 0; i < a->second.size(); ++i) {
                apart += a->second[i] != b->second[i];
                either += a->second[i] != 0 || b->second[i] != 0;
            }
            // Multiplying instead of dividing avoids rounding: with 3000 pixels inked in either
            // picture, more than 500 must differ.
            EXPECT_GT(apart * 6, either) << "kinds " << a->first << " and " << b->first;
        }
    }
}
