#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "GpuFixture.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

namespace engine::test {

namespace {

Color4B gradient(int x, int y) {
    return {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 180,
            static_cast<std::uint8_t>(255 - x * 2)};
}

Color4B disc(int x, int y) {
    float d = std::hypot(x + 0.5f - 32.f, y + 0.5f - 32.f);
    return {255, 255, 255, static_cast<std::uint8_t>(d < 24.f ? 255 : 0)};
}

}  // namespace

class RenderThreadTest : public GpuTest {
  protected:
    // Every kind of GL work at once: whole and partial uploads (a picture, a label's glyphs),
    // blending, a stencil clip with an alpha threshold, and a render texture drawn into and
    // then shown.
    RefPtr<Scene> busyScene() {
        auto scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B{30, 40, 50, 255}, kWidth, kHeight));
        auto picture = Sprite::create(writePng("gradient.png", 60, 60, gradient));
        picture->setPosition(70, 60);
        picture->setRotation(20.f);
        picture->setOpacity(200);
        scene->addChild(picture);
        auto label = Label::createWithTTF("Glimmer 123", kLatinFont, 22);
        label->setPosition(128, 170);
        scene->addChild(label);
        auto clip = ClippingNode::create(Sprite::create(writePng("disc.png", 64, 64, disc)));
        clip->setAlphaThreshold(0.05f);
        clip->setPosition(190, 70);
        clip->addChild(LayerColor::create(Color4B{250, 120, 0, 255}, 50, 50));
        scene->addChild(clip);
        _canvas = RenderTexture::create(48, 48);
        _canvas->beginWithClear(0.f, 0.f, 1.f, 1.f);
        auto inner = Sprite::create(writePng("inner.png", 16, 16, gradient));
        inner->setPosition(24, 24);
        _canvas->drawNode(inner);
        _canvas->end();
        _canvas->setPosition(40, 150);
        scene->addChild(_canvas);
        return scene;
    }

    RefPtr<RenderTexture> _canvas;
};

// The frames the render thread draws are the main thread's to the byte: the same scene is
// drawn again in a child process whose GL runs on its main thread.
TEST_F(RenderThreadTest, DrawsTheSameFramesAsTheMainThread) {
    auto scene = busyScene();
    RefPtr<Image> frame = drawFrame(scene);
    ASSERT_NE(frame, nullptr);
    if (const char* shot = std::getenv("GG_RENDER_THREAD_SHOT")) {
        EXPECT_FALSE(window()->hasRenderThread());
        EXPECT_TRUE(frame->saveToPng(shot));
        return;
    }
    ASSERT_TRUE(window()->hasRenderThread());
    std::string shot = path("main-thread.png");
    ASSERT_EQ(rerunSelf("GG_RENDER_THREAD=0 GG_RENDER_THREAD_SHOT='" + shot + "'",
                        "RenderThreadTest.DrawsTheSameFramesAsTheMainThread"),
              0);
    RefPtr<Image> expected = Image::createFromFile(shot);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->getWidth(), frame->getWidth());
    ASSERT_EQ(expected->getHeight(), frame->getHeight());
    int differing = 0;
    for (int y = 0; y < frame->getHeight(); ++y) {
        for (int x = 0; x < frame->getWidth(); ++x) {
            differing += !(frame->getPixel(x, y) == expected->getPixel(x, y));
        }
    }
    EXPECT_EQ(differing, 0);
    // Not a blank frame either way.
    EXPECT_EQ(at(frame, 190, 70), (Color4B{250, 120, 0, 255}));
}

// Reads wait for the frames recorded before them: a render texture drawn outside any frame
// reads back what was drawn, at once.
TEST_F(RenderThreadTest, ReadsSeeEverythingRecordedBeforeThem) {
    auto rt = RenderTexture::create(8, 8);
    for (int i = 0; i < 3; ++i) {
        auto v = static_cast<float>(i) / 4.f;
        rt->beginWithClear(v, 0.f, 1.f - v, 1.f);
        rt->end();
        Color4B c = rt->readPixel(3, 3);
        EXPECT_EQ(c.r, static_cast<std::uint8_t>(std::lround(v * 255.f))) << i;
        EXPECT_EQ(c.b, static_cast<std::uint8_t>(std::lround((1.f - v) * 255.f))) << i;
    }
}

// A picture freed while the frame that draws it is still to run keeps its pixels for that
// frame, and a new picture that takes over its handle shows its own.
TEST_F(RenderThreadTest, FreedPicturesStayUntilTheirFrameRan) {
    auto solid = [this](const char* name, Color4B c) {
        return Sprite::create(writePng(name, 8, 8, [c](int, int) { return c; }));
    };
    auto scene = Scene::create();
    auto red = solid("red.png", {255, 0, 0, 255});
    red->setPosition(20, 20);
    scene->addChild(red);
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    d->mainLoop(1.f / 60.f);
    red->removeFromParent();
    red = nullptr;
    TextureCache::getInstance()->removeUnusedTextures();
    auto green = solid("green.png", {0, 255, 0, 255});
    green->setPosition(20, 20);
    scene->addChild(green);
    d->mainLoop(1.f / 60.f);
    RefPtr<Image> frame = window()->captureFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(at(frame, 20, 20), (Color4B{0, 255, 0, 255}));
}

// The window's frames reach the screen from the render thread, and the frame log tells the
// thread's share.
TEST_F(RenderThreadTest, FrameLogCountsTheRenderThread) {
    std::string log = path("frames.log");
    window()->setFrameLog(log);
    Director::getInstance()->runWithScene(busyScene());
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(window()->runFrame());
    }
    ASSERT_TRUE(window()->writeFrameLog());
    std::FILE* in = std::fopen(log.c_str(), "r");
    ASSERT_NE(in, nullptr);
    long us = 0, renderUs = 0, renderTotal = 0;
    unsigned calls = 0;
    int frames = 0;
    while (std::fscanf(in, "%ld %u %ld", &us, &calls, &renderUs) == 3) {
        ++frames;
        EXPECT_GT(calls, 0u);
        renderTotal += renderUs;
    }
    std::fclose(in);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(renderTotal > 0, window()->hasRenderThread());
}

// The drawing tests again with GL on the main thread, the way --no-render-thread runs.
TEST(RenderThreadModes, DrawingTestsPassWithoutTheRenderThread) {
    if (std::getenv("GG_RENDER_THREAD")) {
        GTEST_SKIP() << "already the child";
    }
    EXPECT_EQ(rerunSelf("GG_RENDER_THREAD=0",
                        "SpriteDrawTest.*:Cases/ClippingTest.*:Devices/RenderTextureTest.*:"
                        "BatchingTest.*:Poses/PixelProbeTest.*:GpuTest.NineSlice*:"
                        "FrameBudgetTest.*:ScrollViewTest.*:WindowTest.*"),
              0);
}

}  // namespace engine::test
