#include <gtest/gtest.h>

#include <fstream>

#include "GpuFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"

namespace engine::test {

class BatchingTest : public GpuTest {
  protected:
    void SetUp() override {
        GpuTest::SetUp();
        writePng("cells.png", 32, 32, [](int x, int y) {
            return Color4B{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 128,
                           255};
        });
        std::ofstream(path("cells.plist")) << R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict>
<key>a</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>rotated</key><false/></dict>
<key>b</key><dict><key>frame</key><string>{{16,0},{16,16}}</string><key>rotated</key><true/></dict>
<key>c</key><dict><key>frame</key><string>{{0,16},{16,16}}</string><key>rotated</key><false/></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>cells.png</string></dict></dict></plist>)";
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path("cells.plist")));
    }
};

TEST_F(BatchingTest, SpritesOfOneSheetDrawInOneCall) {
    auto scene = Scene::create();
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 300; ++i) {
        auto s = Sprite::createWithSpriteFrameName(names[i % 3]);
        s->setPosition(static_cast<float>(i % 200), static_cast<float>(i / 2 % 150));
        s->setRotation(static_cast<float>(i));
        s->setOpacity(static_cast<std::uint8_t>(100 + i % 150));
        scene->addChild(s);
    }
    drawFrame(scene);
    const auto& stats = window()->getRenderer()->getLastFrameStats();
    EXPECT_EQ(stats.drawCalls, 1u);
    EXPECT_EQ(stats.quads, 300u);
}

TEST_F(BatchingTest, AnotherTextureOrBlendSplitsTheBatchAndGlobalZReorders) {
    std::string other = writePng("other.png", 4, 4, [](int, int) {
        return Color4B{0, 0, 255, 255};
    });
    auto scene = Scene::create();
    auto a1 = Sprite::createWithSpriteFrameName("a");
    auto b = Sprite::create(other);
    auto a2 = Sprite::createWithSpriteFrameName("a");
    for (Sprite* s : {a1.get(), b.get(), a2.get()}) {
        s->setPosition(40, 40);
        scene->addChild(s);
    }
    drawFrame(scene);
    EXPECT_EQ(window()->getRenderer()->getLastFrameStats().drawCalls, 3u);

    // Lifting the odd one above the rest joins the two sheet sprites into one batch, and it
    // now covers them.
    b->setScale(8.f);
    b->setGlobalZOrder(1.f);
    RefPtr<Image> frame = drawFrame(scene);
    EXPECT_EQ(window()->getRenderer()->getLastFrameStats().drawCalls, 2u);
    EXPECT_EQ(at(frame, 40, 40), (Color4B{0, 0, 255, 255}));

    b->setGlobalZOrder(0.f);
    b->setBlendFunc(BlendFunc::ADDITIVE);
    b->setTexture(a1->getTexture());
    b->setTextureRect(a1->getTextureRect());
    drawFrame(scene);
    EXPECT_EQ(window()->getRenderer()->getLastFrameStats().drawCalls, 3u);
}

}  // namespace engine::test
