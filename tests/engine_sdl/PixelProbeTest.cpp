#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GpuFixture.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace engine::test {

namespace {

// 40 x 40 patch: a 6-pixel transparent margin around a colour gradient with a soft edge.
Color4B patch(int x, int y) {
    if (x < 6 || y < 6 || x >= 34 || y >= 34) {
        return {0, 0, 0, 0};
    }
    auto a = static_cast<std::uint8_t>(x < 10 ? 120 : 255);
    return {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 6), 200, a};
}

struct ProbeCase {
    const char* name;
    std::function<void(Sprite&)> pose;
    bool clipped;
};

const ProbeCase kPoses[] = {
    {"opaque", [](Sprite& s) { s.setPosition(64, 64); }, false},
    {"rotated",
     [](Sprite& s) {
         s.setPosition(64, 64);
         s.setRotation(33.f);
     },
     false},
    {"scaled",
     [](Sprite& s) {
         s.setPosition(64, 64);
         s.setScale(2.3f, 1.6f);
     },
     false},
    {"flipped",
     [](Sprite& s) {
         s.setPosition(64, 64);
         s.setFlippedX(true);
         s.setFlippedY(true);
         s.setOpacity(170);
         s.setColor(Color3B{255, 128, 60});
     },
     false},
    {"insideClip",
     [](Sprite& s) {
         s.setPosition(64, 64);
         s.setScale(2.f);
     },
     true},
};

}  // namespace

class PixelProbeTest : public GpuTest, public ::testing::WithParamInterface<ProbeCase> {};

// The probe must say what the GPU draws for the same node drawn in isolation: compare it
// with a render-and-read over a grid of points that crosses opaque, soft, transparent
// margin and empty areas.
TEST_P(PixelProbeTest, AgreesWithRenderAndRead) {
    const ProbeCase& c = GetParam();
    auto sprite = Sprite::create(writePng("patch.png", 40, 40, patch));
    ASSERT_NE(sprite, nullptr);
    c.pose(*sprite);
    RefPtr<Node> node = sprite;
    if (c.clipped) {
        auto ring = Sprite::create(writePng("ring.png", 40, 40, [](int x, int y) {
            float d = std::hypot(x + 0.5f - 20.f, y + 0.5f - 20.f);
            return d < 18.f ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
        }));
        ring->setPosition(64, 64);
        auto clip = ClippingNode::create(ring);
        clip->setAlphaThreshold(0.05f);
        clip->addChild(sprite);
        node = clip;
    }
    auto rt = RenderTexture::create(128, 128);
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(node);
    rt->end();
    rt->readPixel(0, 0);
    Image* gpu = rt->getTexture()->getImage();

    int compared = 0, drawn = 0, empty = 0;
    PixelProbe probe;
    for (int y = 2; y < 128; y += 5) {
        for (int x = 1; x < 128; x += 5) {
            Color4B expected = gpu->getPixel(x, y);
            Color4B probed = probe.colorAt(node, {x + 0.5f, y + 0.5f});
            EXPECT_TRUE(near(probed, expected, 3))
                << c.name << " at " << x << "," << y << " probe " << probed << " gpu " << expected;
            bool hit = probe.hitTest(node, {x + 0.5f, y + 0.5f});
            EXPECT_EQ(hit, expected.a != 0 || expected.r != 0 || expected.g != 0 || expected.b != 0)
                << c.name << " at " << x << "," << y;
            ++compared;
            (expected.a ? drawn : empty)++;
        }
    }
    EXPECT_GT(drawn, 20) << c.name;
    EXPECT_GT(empty, 20) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Poses, PixelProbeTest, ::testing::ValuesIn(kPoses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GpuTest, ProbeSeesTheNodeAloneWhereItIsAndLeavesItDrawable) {
    auto sprite = Sprite::create(writePng("patch.png", 40, 40, patch));
    auto parent = Node::create();
    parent->setPosition(50, 30);
    parent->setScale(2.f);
    parent->addChild(sprite);
    auto scene = Scene::create();
    scene->addChild(parent);
    drawFrame(scene);
    // Local (20, 20) is the middle of the patch; the parent's transform puts it at
    // (50, 30) + 2 * (20 - 20, 20 - 20).
    PixelProbe probe;
    EXPECT_TRUE(probe.hitTest(sprite, {50.5f, 30.5f}));
    EXPECT_FALSE(probe.hitTest(sprite, {50.f - 2 * 17.f, 30.f}));  // transparent margin
    // Texel column 20, row 19 from the top (local y 20.5 is 19.5 rows down).
    EXPECT_EQ(probe.colorAtLocal(sprite, {20.5f, 20.5f}), (Color4B{120, 114, 200, 255}));
    // Hidden means nothing to hit.
    sprite->setVisible(false);
    EXPECT_FALSE(probe.hitTest(sprite, {50.5f, 30.5f}));
    sprite->setVisible(true);
    // The scene still draws the sprite at its place afterwards.
    RefPtr<Image> frame = drawFrame(scene);
    EXPECT_TRUE(near(at(frame, 50, 30), probe.colorAt(sprite, {50.5f, 30.5f}), 3));
}

}  // namespace engine::test
