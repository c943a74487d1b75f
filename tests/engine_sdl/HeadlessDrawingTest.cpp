#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace engine::test {

// Game tests run with no GL context at all: the Director has no renderer. Everything must
// still build, measure, lay out, run frames, draw render textures (on the CPU) and answer
// pixel probes.
class HeadlessDrawingTest : public GpuTest {
  protected:
    void SetUp() override {
        GpuTest::SetUp();
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->setDrawHook(nullptr);
        Graphics::getInstance()->setGpuRenderer(nullptr);
    }
};

TEST_F(HeadlessDrawingTest, ScenesRunMeasureAndProbeWithoutAGpu) {
    std::string file = writePng("p.png", 32, 32, [](int x, int) {
        return x < 16 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 0};
    });
    auto scene = Scene::create();
    auto sprite = Sprite::create(file);
    sprite->setPosition(50, 50);
    auto clip = ClippingNode::create(DrawNode::create());
    static_cast<DrawNode*>(clip->getStencil())->drawSolidRect({0, 0}, {45, 100}, Color4F{});
    clip->addChild(sprite);
    scene->addChild(clip);
    auto label = Label::createWithTTF("Hello", kLatinFont, 20);
    label->setPosition(100, 100);
    scene->addChild(label);
    auto rich = RichText::create();
    rich->pushBackElement(RichElementText::create(0, Color3B::WHITE, 255, "rich", kLatinFont, 18));
    scene->addChild(rich);
    auto nine = Scale9Sprite::create(file);
    nine->setContentSize({80, 20});
    scene->addChild(nine);
    auto list = ScrollView::create();
    list->setInnerContainerSize({200, 600});
    scene->addChild(list);
    scene->addChild(EditBox::create({100, 30}, nullptr));
    Director::getInstance()->runWithScene(scene);
    HeadlessRunner run;
    run.stepFrames(3);

    EXPECT_GT(label->getContentSize().width, 30.f);
    EXPECT_NE(HeadlessRunner::findText(scene, "Hello"), nullptr);
    EXPECT_NE(run.dumpScene().find("\"Label\""), std::string::npos);
    // Stencil keeps x < 45 only; the sprite's left half (x 34..50) is red.
    PixelProbe probe;
    EXPECT_EQ(probe.colorAt(clip, {40.5f, 50.5f}), (Color4B{255, 0, 0, 255}));
    EXPECT_FALSE(probe.hitTest(clip, {47.5f, 50.5f}));  // red, but clipped away
    EXPECT_FALSE(probe.hitTest(clip, {55.5f, 50.5f}));  // transparent half

    auto rt = RenderTexture::create(100, 100);
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(clip);
    rt->end();
    EXPECT_EQ(rt->readPixel(40, 50), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(rt->readPixel(47, 50), (Color4B{0, 0, 0, 0}));
}

}  // namespace engine::test
