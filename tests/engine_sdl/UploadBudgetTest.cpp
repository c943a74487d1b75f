#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"

namespace engine::test {

class UploadBudgetTest : public GpuTest {
  protected:
    void TearDown() override {
        window()->getRenderer()->getDevice()->setUploadBudget(8u << 20);
        GpuTest::TearDown();
    }
};

// Three new 32 x 32 pictures (4 KB each) against a budget of 6 KB a frame: the first frame
// sends one, the next frame the second, the one after the third; drawing off the window
// waits for nothing.
TEST_F(UploadBudgetTest, NewPicturesPastTheFrameBudgetShowInTheFollowingFrames) {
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

}  // namespace engine::test
