#include <gtest/gtest.h>

#include <fstream>

#include "GpuFixture.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/text/Label.h"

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
        blue = writePng("blue.png", 4, 4, [](int, int) { return Color4B{0, 0, 255, 255}; });
    }

    unsigned drawCalls() const { return window()->getRenderer()->getLastFrameStats().drawCalls; }

    static RefPtr<Sprite> cell(const char* name, float x, float y, float scale = 1.f) {
        auto s = Sprite::createWithSpriteFrameName(name);
        s->setPosition(x, y);
        s->setScale(scale);
        return s;
    }

    std::string blue;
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

TEST_F(BatchingTest, LabelsShareADrawAndPassPicturesTheyDoNotTouch) {
    auto scene = Scene::create();
    std::vector<RefPtr<Label>> labels;
    for (int i = 0; i < 6; ++i) {
        scene->addChild(cell("a", 20.f + 40.f * static_cast<float>(i), 20.f));
        labels.push_back(Label::createWithTTF("n" + std::to_string(i), kLatinFont, 14));
        labels.back()->setPosition(20.f + 40.f * static_cast<float>(i), 60.f);
        scene->addChild(labels.back());
    }
    drawFrame(scene);
    EXPECT_EQ(drawCalls(), 2u);

    // A picture over the first label stays over it, a label on that picture stays on top,
    // and a far sprite still joins the first draw.
    auto cover = Sprite::create(blue);
    cover->setScale(10.f);
    cover->setPosition(20.f, 60.f);
    scene->addChild(cover);
    auto top = Label::createWithTTF("top", kLatinFont, 10);
    top->setPosition(20.f, 47.f);
    scene->addChild(top);
    scene->addChild(cell("c", 200.f, 150.f));
    RefPtr<Image> frame = drawFrame(scene);
    EXPECT_EQ(drawCalls(), 4u);
    const Rect under = labels[0]->getBoundingBox();
    for (int y = static_cast<int>(under.getMinY()) + 1; y < static_cast<int>(under.getMaxY());
         ++y) {
        for (int x = static_cast<int>(under.getMinX()) + 1; x < static_cast<int>(under.getMaxX());
             ++x) {
            ASSERT_EQ(at(frame, x, y), (Color4B{0, 0, 255, 255})) << x << "," << y;
        }
    }
    int topText = 0;
    for (int x = 5; x < 36; ++x) {
        topText += at(frame, x, 47).r > 128;
    }
    EXPECT_GT(topText, 0);
}

// Four rows of a backdrop, a photo clipped to a shape and a caption, as ranking rows are
// drawn: every backdrop in one draw, every shape in one stencil pass, every photo in one
// draw, every caption in one.
TEST_F(BatchingTest, ClipsThatKeepToThemselvesShareOneStencilPass) {
    auto scene = Scene::create();
    std::vector<RefPtr<Sprite>> photos;
    for (int k = 0; k < 4; ++k) {
        float x = 30.f + 60.f * static_cast<float>(k);
        scene->addChild(cell("c", x, 100.f, 3.f));
        auto clip = ClippingNode::create(cell("a", x, 100.f, 2.f));
        clip->setAlphaThreshold(0.05f);
        auto photo = Sprite::create(blue);
        photo->setPosition(x, 100.f);
        photo->setScale(10.f);
        clip->addChild(photo);
        photos.push_back(photo);
        scene->addChild(clip);
        auto caption = Label::createWithTTF("x" + std::to_string(k), kLatinFont, 12);
        caption->setPosition(x, 60.f);
        scene->addChild(caption);
    }
    RefPtr<Image> frame = drawFrame(scene);
    EXPECT_EQ(drawCalls(), 4u);
    const Color4B shown{0, 0, 255, 255};
    for (int k = 0; k < 4; ++k) {
        int x = 30 + 60 * k;
        EXPECT_EQ(at(frame, x, 100), shown) << k;
        EXPECT_EQ(at(frame, x + 12, 110), shown) << k;
        // Past the shape the photo is cut away and the backdrop shows.
        EXPECT_NE(at(frame, x + 18, 100), shown) << k;
    }

    // A photo that reaches into its neighbours' shapes gets a stencil pass of its own, and
    // is still cut to its own shape only.
    photos[1]->setScale(30.f);
    frame = drawFrame(scene);
    EXPECT_EQ(drawCalls(), 6u);
    EXPECT_EQ(at(frame, 90, 100), shown);
    EXPECT_NE(at(frame, 90 - 18, 100), shown);
    EXPECT_NE(at(frame, 90 + 18, 100), shown);
    EXPECT_EQ(at(frame, 30, 100), shown);
    EXPECT_NE(at(frame, 30 + 18, 100), shown);
}

}  // namespace engine::test
