#include <gtest/gtest.h>

#include <cmath>

#include "GpuFixture.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/LayerColor.h"

namespace engine::test {

namespace {

// A 64 x 64 disc: opaque to radius 16, alpha 0.03 from 16 to 24, transparent beyond.
Color4B disc(int x, int y) {
    float d = std::hypot(x + 0.5f - 32.f, y + 0.5f - 32.f);
    if (d < 16.f) {
        return {255, 255, 255, 255};
    }
    if (d < 24.f) {
        return {255, 255, 255, 8};
    }
    return {0, 0, 0, 0};
}

struct ClipCase {
    const char* name;
    bool inverted;
    float threshold;
    bool nested;  // inside a second clip that keeps only the left half
    // Expected red (true) or background at: centre, faint ring, transparent corner of the
    // stencil picture, outside the picture, right half centre.
    bool centre, ring, corner, outside, rightRing;
};

const ClipCase kCases[] = {
    {"normal", false, 1.f, false, true, true, true, false, true},
    {"threshold", false, 0.05f, false, true, false, false, false, false},
    {"inverted", true, 0.05f, false, false, true, true, true, true},
    {"nested", false, 0.05f, true, true, false, false, false, false},
    {"nestedInverted", true, 0.05f, true, false, true, true, true, false},
};

}  // namespace

class ClippingTest : public GpuTest, public ::testing::WithParamInterface<ClipCase> {
  protected:
    // A clip of a red layer by the disc centred at (100, 96); optionally inside a clip that
    // keeps x < 110 only.
    RefPtr<Node> build(const ClipCase& c) {
        std::string file = writePng("disc.png", 64, 64, disc);
        auto stencil = Sprite::create(file);
        stencil->setPosition(100, 96);
        auto clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(LayerColor::create(Color4B{255, 0, 0, 255}, kWidth, kHeight));
        if (!c.nested) {
            return clip;
        }
        auto half = DrawNode::create();
        half->drawSolidRect({0, 0}, {110, kHeight}, Color4F{1, 1, 1, 1});
        auto outer = ClippingNode::create(half);
        outer->addChild(clip);
        return outer;
    }
};

TEST_P(ClippingTest, GpuSoftwareAndProbeAgree) {
    const ClipCase& c = GetParam();
    RefPtr<Node> root = build(c);
    auto scene = Scene::create();
    scene->addChild(root);
    RefPtr<Image> frame = drawFrame(scene);
    ASSERT_NE(frame, nullptr);

    // The same node drawn on the CPU into a render texture (no GPU renderer registered).
    Renderer* gpu = Graphics::getInstance()->getGpuRenderer();
    Graphics::getInstance()->setGpuRenderer(nullptr);
    auto rt = RenderTexture::create(kWidth, kHeight);
    rt->beginWithClear(0, 0, 0, 1);
    rt->drawNode(root);
    rt->end();
    Graphics::getInstance()->setGpuRenderer(gpu);

    struct Point {
        int x, y;
        bool red;
    } points[] = {{100, 96, c.centre},
                  {80, 96, c.ring},
                  {71, 66, c.corner},
                  {20, 20, c.outside},
                  {120, 96, c.rightRing}};
    PixelProbe probe;
    for (const Point& p : points) {
        Color4B expected = p.red ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 255};
        EXPECT_EQ(at(frame, p.x, p.y), expected) << c.name << " GPU at " << p.x << "," << p.y;
        EXPECT_EQ(rt->readPixel(p.x, p.y), expected) << c.name << " CPU at " << p.x << "," << p.y;
        Color4B probed = probe.colorAt(root, {p.x + 0.5f, p.y + 0.5f});
        EXPECT_EQ(probed.r, expected.r) << c.name << " probe at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClippingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GpuTest, ClippingWithoutStencilShowsNothingUnlessInverted) {
    PixelProbe probe;
    for (bool inverted : {false, true}) {
        auto clip = ClippingNode::create();
        clip->setInverted(inverted);
        clip->addChild(LayerColor::create(Color4B{0, 0, 255, 255}, 40, 40));
        Color4B c = probe.colorAt(clip, {10.5f, 10.5f});
        EXPECT_EQ(c.b, inverted ? 255 : 0);
    }
}

}  // namespace engine::test
