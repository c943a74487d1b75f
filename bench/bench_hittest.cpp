// Cost of one pixel hit test on a clipped photo (ring stencil, alpha threshold 0.05): the CPU
// probe against drawing the node into a 1 x 1 render texture on the GPU and reading the
// pixel back. Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlWindow.h"

namespace {

// Builds a square straight-RGBA image. Distances run from pixel centres, hence the half pixel.
// With ring set, alpha is 255 closer than size / 2 - 2 to the middle and 0 elsewhere: at size 100
// that is a disc of radius 48.
engine::RefPtr<engine::Texture2D> texture(int size, bool ring) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = px.data() + (y * size + x) * 4;
            float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f);
            // Fits a byte only while size is at most 128; at 100 the largest value is 99 * 2 =
            // 198.
            p[0] = static_cast<std::uint8_t>(x * 2);
            p[1] = static_cast<std::uint8_t>(y * 2);
            p[2] = 180;
            p[3] = ring ? (d < size / 2.f - 2 ? 255 : 0) : 255;
        }
    }
    return engine::Texture2D::createWithImage(
        engine::Image::createFromStraightRgba(size, size, px.data()));
}

struct Fixture {
    engine::SdlWindow window;
    engine::RefPtr<engine::Node> node;
    std::vector<engine::Vec2> points;

    Fixture() {
        // A window that does not open leaves node null and points empty, so both benchmarks test
        // node before they touch either.
        if (!window.open("bench-hit", 640, 480)) {
            return;
        }
        auto stencil = engine::Sprite::createWithTexture(texture(100, true));
        auto photo = engine::Sprite::createWithTexture(texture(100, false));
        auto clip = engine::ClippingNode::create(stencil);
        clip->setAlphaThreshold(0.05f);
        clip->addChild(photo);
        clip->setPosition(320, 240);
        clip->setScale(0.9f);
        node = clip;
        // The radii cycle through 0, 8, ... 56 while the angle keeps turning. The 48-pixel disc
        // measures about 43 units at scale 0.9, less than the two largest radii.
        for (int i = 0; i < 64; ++i) {
            float a = static_cast<float>(i) * 0.7f;
            float r = static_cast<float>(i % 8) * 8.f;
            points.push_back({320.f + r * std::cos(a), 240.f + r * std::sin(a)});
        }
    }
};

Fixture& fixture() {
    // Built on the first call and never deleted. Both benchmarks share it, so each must leave the
    // node as it found it.
    static Fixture* f = new Fixture();
    return *f;
}

void BM_ProbeHitTest(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.node) {
        state.SkipWithError("no GL window");
        return;
    }
    std::size_t i = 0;
    int hits = 0;
    engine::PixelProbe probe;
    for (auto _ : state) {
        hits += probe.hitTest(f.node, f.points[i++ % 64]);
    }
    benchmark::DoNotOptimize(hits);
}

// The node is moved so the touched point lands on the texture's only pixel, drawn, read
// back and put back.
void BM_RenderAndReadHitTest(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.node) {
        state.SkipWithError("no GL window");
        return;
    }
    auto rt = engine::RenderTexture::create(1, 1);
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        engine::Node* n = f.node;
        // Taken while the node still has its real transform. With anchor zero and scale 1, the
        // position set below maps p to (0.5, 0.5), the centre of the only pixel: p = (50, 30)
        // gives (-49.5, -29.5).
        engine::Vec2 p = n->convertToNodeSpace(f.points[i++ % 64]);
        engine::Vec2 pos = n->getPosition();
        engine::Vec2 anchor = n->getAnchorPoint();
        float scale = n->getScale();
        n->setAnchorPoint(engine::Vec2::ZERO);
        n->setScale(1.f);
        n->setPosition(-p.x + 0.5f, -p.y + 0.5f);
        rt->beginWithClear(0, 0, 0, 0);
        rt->drawNode(n);
        rt->end();
        engine::Color4B c = rt->readPixel(0, 0);
        // Restored in each round, because the next convertToNodeSpace depends on this transform.
        n->setPosition(pos);
        n->setAnchorPoint(anchor);
        n->setScale(scale);
        hits += (c.r | c.g | c.b | c.a) != 0;
    }
    benchmark::DoNotOptimize(hits);
}

}  // namespace

BENCHMARK(BM_ProbeHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderAndReadHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
