#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderCache.h"

namespace engine::test {

namespace {
// 8 x 8: top half red, bottom half blue.
Color4B halves(int, int y) {
    return y < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
}
}  // namespace

// Each case runs on the GPU and again on the CPU (no GPU renderer registered).
class RenderTextureTest : public GpuTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        GpuTest::SetUp();
        _gpu = Graphics::getInstance()->getGpuRenderer();
        if (!GetParam()) {
            Graphics::getInstance()->setGpuRenderer(nullptr);
        }
    }
    void TearDown() override {
        Graphics::getInstance()->setGpuRenderer(_gpu);
        GpuTest::TearDown();
    }
    Renderer* _gpu = nullptr;
};

TEST_P(RenderTextureTest, ReadsBottomUpAndShowsFlipped) {
    auto sprite = Sprite::create(writePng("halves.png", 8, 8, halves));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(4.f);
    auto rt = RenderTexture::create(32, 32);
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(sprite);
    // A custom command reads a pixel while the texture is the target, as a hit test does.
    Color4B seen{};
    rt->addCommand([&seen](RenderDevice& device) { seen = device.readPixel(3, 30); });
    rt->end();
    EXPECT_EQ(seen, (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(rt->readPixel(3, 3), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(rt->readPixel(3, 28), (Color4B{255, 0, 0, 255}));
    RefPtr<Image> picture = rt->newImage();
    EXPECT_EQ(picture->getPixel(3, 3), (Color4B{255, 0, 0, 255}));  // top row first

    // Shown through its sprite, it looks like the original.
    Graphics::getInstance()->setGpuRenderer(_gpu);
    rt->setPosition(100, 100);
    auto scene = Scene::create();
    scene->addChild(rt);
    RefPtr<Image> frame = drawFrame(scene);
    EXPECT_EQ(at(frame, 100, 110), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(frame, 100, 90), (Color4B{0, 0, 255, 255}));
}

TEST_P(RenderTextureTest, GreyScaleProgramShowsLuminanceAndSwitchesBack) {
    auto sprite = Sprite::create(writePng("halves.png", 8, 8, halves));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    auto* shaders = ShaderCache::getInstance();
    // Built the way a game builds it: the no-model-view vertex stage and the grey fragment.
    auto grey = GLProgram::createWithByteArrays(
        shaders->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP)
            ->getVertexSource(),
        shaders->getGLProgram(GLProgram::SHADER_NAME_POSITION_GRAYSCALE)->getFragmentSource());
    sprite->setGLProgram(grey);
    auto rt = RenderTexture::create(8, 8);
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(sprite);
    rt->end();
    EXPECT_TRUE(near(rt->readPixel(2, 6), Color4B{76, 76, 76, 255}));  // red
    EXPECT_TRUE(near(rt->readPixel(2, 1), Color4B{29, 29, 29, 255}));  // blue

    sprite->setGLProgram(
        shaders->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(sprite);
    rt->end();
    EXPECT_EQ(rt->readPixel(2, 6), (Color4B{255, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Devices, RenderTextureTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Gpu" : "Cpu"; });

}  // namespace engine::test
