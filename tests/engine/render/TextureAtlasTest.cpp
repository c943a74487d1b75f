#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace engine {
namespace {

// A picture filled with one colour, so every copy can be told apart.
RefPtr<Image> solid(int w, int h, std::uint8_t tag) {
    RefPtr<Image> image = Image::create(w, h);
    image->fill({tag, static_cast<std::uint8_t>(255 - tag), 7, 255});
    return image;
}

// Every texel of the slot's rectangle on its page shows the picture's colour.
bool holds(const TextureAtlas::Slot& slot, std::uint8_t tag) {
    Image* page = slot.getTexture()->getImage();
    const Rect& r = slot.getRect();
    for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y) {
        for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x) {
            Color4B p = page->getPixel(x, y);
            if (p.r != tag || p.g != 255 - tag || p.a != 255) {
                return false;
            }
        }
    }
    return true;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

TEST(TextureAtlasTest, PicturesOfManySizesShareOnePageWithoutOverlapping) {
    TextureAtlas atlas({256, 256, 1});
    std::vector<std::shared_ptr<TextureAtlas::Slot>> slots;
    const int sizes[][2] = {{40, 20}, {17, 9}, {100, 30}, {3, 3}, {60, 20}, {33, 12}, {90, 28}};
    for (int i = 0; i < 28; ++i) {
        const int* s = sizes[i % 7];
        auto slot = atlas.add(*solid(s[0], s[1], static_cast<std::uint8_t>(i)));
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_EQ(slot->getRect().size, (Size{static_cast<float>(s[0]), static_cast<float>(s[1])}));
        slots.push_back(slot);
    }
    EXPECT_EQ(atlas.getPageCount(), 1u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->getTexture(), atlas.getPage(0));
        EXPECT_TRUE(holds(*slots[i], static_cast<std::uint8_t>(i))) << i;
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(overlap(slots[i]->getRect(), slots[j]->getRect())) << i << " " << j;
        }
    }
    // A clear texel around each picture keeps filtering from mixing neighbours.
    Image* page = atlas.getPage(0)->getImage();
    const Rect& r = slots[0]->getRect();
    EXPECT_EQ(page->getPixel(static_cast<int>(r.getMaxX()), static_cast<int>(r.getMinY())).a, 0);
}

TEST(TextureAtlasTest, AFullPageGrowsThenANewPageStartsAndTooBigIsRefused) {
    TextureAtlas atlas({64, 128, 2});
    std::vector<std::shared_ptr<TextureAtlas::Slot>> slots;
    // 14 x 14 with padding: 16 to a 64 page, 64 to a 128 one.
    for (int i = 0; i < 16; ++i) {
        slots.push_back(atlas.add(*solid(14, 14, 1)));
    }
    RefPtr<Texture2D> small = atlas.getPage(0);
    EXPECT_EQ(small->getPixelsWide(), 64);
    slots.push_back(atlas.add(*solid(14, 14, 2)));
    ASSERT_NE(slots.back(), nullptr);
    EXPECT_EQ(atlas.getPageCount(), 1u);
    EXPECT_EQ(atlas.getPage(0)->getPixelsWide(), 128);
    // Growing kept what was already placed, and every slot of the page follows it.
    EXPECT_TRUE(holds(*slots.front(), 1));
    EXPECT_TRUE(holds(*slots.back(), 2));
    EXPECT_EQ(slots.front()->getTexture(), atlas.getPage(0));
    // Quads queued before the growth still sample the old texture at its old size.
    EXPECT_NE(small.get(), atlas.getPage(0));
    EXPECT_EQ(small->getPixelsWide(), 64);
    EXPECT_EQ(small->getImage()->getPixel(1, 1).r, 1);
    while (atlas.getPageCount() == 1) {
        slots.push_back(atlas.add(*solid(14, 14, 3)));
        ASSERT_NE(slots.back(), nullptr);
    }
    EXPECT_EQ(slots.size(), 65u);
    EXPECT_EQ(slots.back()->getTexture(), atlas.getPage(1));
    EXPECT_TRUE(holds(*slots.back(), 3));
    // Both pages full: no more room, and nothing wider than half the largest page side.
    while (slots.size() < 128) {
        slots.push_back(atlas.add(*solid(14, 14, 4)));
        ASSERT_NE(slots.back(), nullptr);
    }
    EXPECT_EQ(atlas.getPage(1)->getPixelsWide(), 128);
    EXPECT_EQ(atlas.add(*solid(14, 14, 5)), nullptr);
    EXPECT_EQ(atlas.add(*solid(70, 4, 5)), nullptr);
    EXPECT_EQ(atlas.getSlotCount(), 128u);
    // Slots that outlive the atlas keep the page as it grew.
    atlas.clear();
    EXPECT_TRUE(holds(*slots.front(), 1));
    EXPECT_TRUE(holds(*slots[16], 2));
}

TEST(TextureAtlasTest, AGivenBackSpotIsReusedOnlyAfterTheFrameEnds) {
    TextureAtlas atlas({64, 64, 1});
    std::vector<std::shared_ptr<TextureAtlas::Slot>> slots;
    // 6 x 6 with padding: 64 to the page.
    for (int i = 0; i < 64; ++i) {
        slots.push_back(atlas.add(*solid(6, 6, static_cast<std::uint8_t>(10 + i))));
        ASSERT_NE(slots.back(), nullptr) << i;
    }
    ASSERT_EQ(atlas.add(*solid(6, 6, 99)), nullptr);
    Rect freed = slots[5]->getRect();
    slots[5].reset();
    // The frame that may still draw from it has not ended: its pixels stay as they were.
    EXPECT_EQ(atlas.add(*solid(6, 6, 99)), nullptr);
    Image* page = atlas.getPage(0)->getImage();
    EXPECT_EQ(
        page->getPixel(static_cast<int>(freed.getMinX()), static_cast<int>(freed.getMinY())).r, 15);
    atlas.endFrame();
    auto again = atlas.add(*solid(6, 6, 99));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getRect(), freed);
    EXPECT_TRUE(holds(*again, 99));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) {
            EXPECT_TRUE(holds(*slots[i], static_cast<std::uint8_t>(10 + i))) << i;
        }
    }
    // Slots that outlive their atlas keep their picture and give nothing back.
    auto survivor = std::move(slots[0]);
    atlas.clear();
    EXPECT_TRUE(holds(*survivor, 10));
    survivor.reset();
    atlas.endFrame();
    EXPECT_EQ(atlas.getSlotCount(), 0u);
}

TEST(TextureAtlasTest, EmptiedShelvesTakePicturesOfOtherHeights) {
    TextureAtlas atlas({64, 64, 1});
    std::vector<std::shared_ptr<TextureAtlas::Slot>> tall;
    // 30 x 14 with padding: two to a shelf, four shelves.
    for (int i = 0; i < 8; ++i) {
        tall.push_back(atlas.add(*solid(30, 14, 1)));
        ASSERT_NE(tall.back(), nullptr) << i;
    }
    ASSERT_EQ(atlas.add(*solid(10, 4, 2)), nullptr);
    tall.clear();
    atlas.endFrame();
    std::vector<std::shared_ptr<TextureAtlas::Slot>> small;
    for (int i = 0; i < 10; ++i) {
        small.push_back(atlas.add(*solid(10, 10, static_cast<std::uint8_t>(i))));
        ASSERT_NE(small.back(), nullptr) << i;
    }
    EXPECT_EQ(atlas.getSlotCount(), 10u);
}

}  // namespace
}  // namespace engine
