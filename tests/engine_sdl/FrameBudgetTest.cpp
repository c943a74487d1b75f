#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace engine::test {

// Work a frame holds back past its budget: pictures sent to the GPU, label text made.
class FrameBudgetTest : public GpuTest {
  protected:
    void TearDown() override {
        window()->getRenderer()->getDevice()->setUploadBudget(8u << 20);
        GpuTest::TearDown();
    }
};

// Three new 32 x 32 pictures (4 KB each) against a budget of 6 KB a frame: the first frame
// sends one, the next frame the second, the one after the third; drawing off the window
// waits for nothing.
TEST_F(FrameBudgetTest, NewPicturesPastTheFrameBudgetShowInTheFollowingFrames) {
    window()->getRenderer()->getDevice()->setUploadBudget(6 * 1024);
    const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    auto scene = Scene::create();
    for (int i = 0; i < 3; ++i) {
        std::string file = writePng("p" + std::to_string(i) + ".png", 32, 32,
                                    [&](int, int) { return colours[i]; });
        auto s = Sprite::create(file);
        ASSERT_NE(s, nullptr);
        s->setPosition(40.f + 80.f * static_cast<float>(i), 60.f);
        scene->addChild(s);
    }
    RefPtr<Image> first = drawFrame(scene);
    EXPECT_EQ(at(first, 40, 60), colours[0]);
    EXPECT_NE(at(first, 120, 60), colours[1]);
    EXPECT_NE(at(first, 200, 60), colours[2]);
    RefPtr<Image> second = drawFrame(scene);
    EXPECT_EQ(at(second, 40, 60), colours[0]);
    EXPECT_EQ(at(second, 120, 60), colours[1]);
    EXPECT_NE(at(second, 200, 60), colours[2]);
    RefPtr<Image> third = drawFrame(scene);
    EXPECT_EQ(at(third, 200, 60), colours[2]);

    // Between frames (a render texture drawn from a touch handler) nothing waits.
    window()->getRenderer()->getDevice()->setUploadBudget(1);
    auto pair = Node::create();
    const Color4B later[] = {{255, 255, 0, 255}, {0, 255, 255, 255}};
    for (int i = 0; i < 2; ++i) {
        auto s = Sprite::create(writePng("late" + std::to_string(i) + ".png", 32, 32,
                                         [&](int, int) { return later[i]; }));
        s->setPosition(16.f + 32.f * static_cast<float>(i), 16.f);
        pair->addChild(s);
    }
    auto target = RenderTexture::create(64, 32);
    target->beginWithClear(0.f, 0.f, 0.f, 0.f);
    target->drawNode(pair);
    target->end();
    RefPtr<Image> both = target->newImage();
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->getPixel(16, 16), later[0]);
    EXPECT_EQ(both->getPixel(48, 16), later[1]);
}

// With a budget of one pixel a frame, the first changed label of a frame is drawn anew and
// the second shows its previous text until the next frame; a new label never waits.
TEST_F(FrameBudgetTest, ChangedTextPastTheFrameBudgetShowsInTheNextFrame) {
    Graphics::getInstance()->setFrameWorkBudget(1);
    auto scene = Scene::create();
    auto first = Label::createWithTTF("one", kLatinFont, 20);
    auto second = Label::createWithTTF("two", kLatinFont, 20);
    first->setPosition(60.f, 60.f);
    second->setPosition(60.f, 130.f);
    scene->addChild(first);
    scene->addChild(second);
    auto differs = [](Image* a, Image* b, int cy) {
        int n = 0;
        for (int y = cy - 12; y < cy + 12; ++y) {
            for (int x = 20; x < 100; ++x) {
                n += !(at(a, x, y) == at(b, x, y));
            }
        }
        return n;
    };
    RefPtr<Image> before = drawFrame(scene);
    first->setString("eleven");
    second->setString("twelve");
    RefPtr<Image> next = drawFrame(scene);
    EXPECT_GT(differs(before, next, 60), 20);
    EXPECT_EQ(differs(before, next, 130), 0);
    RefPtr<Image> after = drawFrame(scene);
    EXPECT_GT(differs(before, after, 130), 20);

    auto fresh = Label::createWithTTF("new", kLatinFont, 20);
    fresh->setPosition(180.f, 60.f);
    scene->addChild(fresh);
    first->setString("one");
    second->setString("two");
    RefPtr<Image> withFresh = drawFrame(scene);
    int shown = 0;
    for (int x = 150; x < 210; ++x) {
        shown += at(withFresh, x, 60).r > 128;
    }
    EXPECT_GT(shown, 0);
}

}  // namespace engine::test
