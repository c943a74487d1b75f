/*
 * Draws a plain layer and a two-coloured sprite in one frame and samples pixels inside and just
 * outside each to check placement.
 */
#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/LayerColor.h"

namespace engine::test {

using SpriteDrawTest = GpuTest;

TEST_F(SpriteDrawTest, LayerAndSpriteLandWhereTheyArePlaced) {
    std::string file = writePng("quad.png", 20, 10, [](int x, int) {
        return x < 10 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{0, 255, 0, 255}, 50, 40));
    auto sprite = Sprite::create(file);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    RefPtr<Image> frame = drawFrame(scene);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(at(frame, 10, 10), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(at(frame, 60, 10), (Color4B{0, 0, 0, 255}));
    // The sprite is centred on its position, so it covers x 90 to 110 and y 95 to 105, with the
    // colours meeting at x 100; y 108 is just above it.
    EXPECT_EQ(at(frame, 93, 100), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(frame, 106, 100), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(frame, 100, 108), (Color4B{0, 0, 0, 255}));
}

}  // namespace engine::test
