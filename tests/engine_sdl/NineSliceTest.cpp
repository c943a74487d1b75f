/*
 * Checks how a nine-slice sprite divides its picture, first in its vertex grid and then in a drawn
 * frame. Both tests use the same 30 x 30 picture, whose colours tell corners, edges and centre
 * apart, with insets that leave 10-pixel caps. The parameterised test compares vertex positions
 * and texture coordinates for several sizes, and the other reads pixels from one stretched sprite.
 */
#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/Scale9Sprite.h"

namespace engine::test {

namespace {

// 30 x 30: corners red, edges green, centre blue (10-pixel bands).
Color4B bands(int x, int y) {
    // Each axis gives band 0, 1 or 2: (5, 25) is 0 and 2, a red corner, while (15, 5) is 1 and 0,
    // a green edge.
    int cx = x < 10 ? 0 : (x < 20 ? 1 : 2);
    int cy = y < 10 ? 0 : (y < 20 ? 1 : 2);
    if (cx != 1 && cy != 1) {
        return {255, 0, 0, 255};
    }
    if (cx == 1 && cy == 1) {
        return {0, 0, 255, 255};
    }
    return {0, 255, 0, 255};
}

struct SliceCase {
    Size size;
    float xs[4];
    float ys[4];
};

// At 100 x 60 the far caps start at 100 - 10 = 90 and 60 - 10 = 50. At 10 x 16 the caps become 5
// wide and 8 high, leaving the centre no area.
const SliceCase kSlices[] = {
    {{100, 60}, {0, 10, 90, 100}, {0, 10, 50, 60}},
    {{30, 30}, {0, 10, 20, 30}, {0, 10, 20, 30}},
    // Smaller than both caps: they shrink to share the size.
    {{10, 16}, {0, 5, 5, 10}, {0, 8, 8, 16}},
};

}  // namespace

class NineSliceTest : public GpuTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(NineSliceTest, SlicesSitAtTheCapInsets) {
    std::string file = writePng("bands.png", 30, 30, bands);
    auto s = Scale9Sprite::create(file, Rect{10, 10, 10, 10});
    ASSERT_NE(s, nullptr);
    s->setPreferredSize(GetParam().size);
    const Vertex* v = s->getVertices();
    for (int i = 0; i < 4; ++i) {
        // The grid is stored row by row, four vertices to a row, so i walks along the first row
        // and i * 4 up the first column.
        EXPECT_FLOAT_EQ(v[i].x, GetParam().xs[i]) << i;
        EXPECT_FLOAT_EQ(v[i * 4].y, GetParam().ys[i]) << i;
    }
    // Texture coordinates stay on the source's bands whatever the size.
    EXPECT_FLOAT_EQ(v[1].u, 10.f / 30.f);
    EXPECT_FLOAT_EQ(v[2].u, 20.f / 30.f);
    // The second row lies 10 above the bottom, but v runs from the top of the picture, hence 20 of
    // 30.
    EXPECT_FLOAT_EQ(v[4].v, 20.f / 30.f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NineSliceTest, ::testing::ValuesIn(kSlices));

TEST_F(GpuTest, NineSliceStretchesOnlyEdgesAndCentre) {
    std::string file = writePng("bands.png", 30, 30, bands);
    auto s = Scale9Sprite::create(file, Rect{10, 10, 10, 10});
    // With its bottom-left corner at (20, 20) the sprite covers x 20 to 140 and y 20 to 100, so
    // its top-right cap starts at (130, 90).
    s->setContentSize({120, 80});
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setPosition(20, 20);
    auto scene = Scene::create();
    scene->addChild(s);
    RefPtr<Image> frame = drawFrame(scene);
    EXPECT_EQ(at(frame, 25, 25), (Color4B{255, 0, 0, 255}));   // corner stays 10 wide
    EXPECT_EQ(at(frame, 134, 95), (Color4B{255, 0, 0, 255}));  // top-right corner
    EXPECT_EQ(at(frame, 80, 25), (Color4B{0, 255, 0, 255}));   // bottom edge
    EXPECT_EQ(at(frame, 25, 60), (Color4B{0, 255, 0, 255}));   // left edge
    EXPECT_EQ(at(frame, 80, 60), (Color4B{0, 0, 255, 255}));   // centre
    EXPECT_EQ(at(frame, 145, 60), (Color4B{0, 0, 0, 255}));    // outside
}

}  // namespace engine::test
