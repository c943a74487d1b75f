// Sprite throughput: N moving, rotating, alpha-blended sprites from one 2 x 2 sheet, one
// frame per iteration drawn to a 1136 x 640 target and waited for, by this engine, by SDL2's
// own 2D renderer and by SFML. Run with SDL_VIDEODRIVER=offscreen; SFML needs an X display
// (xvfb-run), otherwise its rows are skipped.
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <SFML/Graphics.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlWindow.h"

// From GLX, declared here because its X11 headers' macros clash with SFML's.
extern "C" {
struct _XDisplay;
_XDisplay* glXGetCurrentDisplay(void);
int glXMakeCurrent(_XDisplay* display, unsigned long drawable, void* context);
}

namespace {

constexpr int kW = 1136;
constexpr int kH = 640;
constexpr int kSheet = 64;
constexpr int kCell = 32;

// Straight RGBA of the sheet: four soft discs of different colours.
std::vector<std::uint8_t> sheetPixels() {
    std::vector<std::uint8_t> px(kSheet * kSheet * 4);
    for (int y = 0; y < kSheet; ++y) {
        for (int x = 0; x < kSheet; ++x) {
            int cell = (y / kCell) * 2 + x / kCell;
            float d = std::hypot(x % kCell + 0.5f - 16.f, y % kCell + 0.5f - 16.f);
            float a = std::clamp((15.f - d) / 3.f, 0.f, 1.f);
            std::uint8_t* p = px.data() + (y * kSheet + x) * 4;
            p[0] = static_cast<std::uint8_t>(cell & 1 ? 255 : 60);
            p[1] = static_cast<std::uint8_t>(cell & 2 ? 255 : 90);
            p[2] = 200;
            p[3] = static_cast<std::uint8_t>(a * 255.f);
        }
    }
    return px;
}

struct Mover {
    float x, y, vx, vy, angle, spin;
    std::uint8_t alpha;
    int cell;
};

std::vector<Mover> makeMovers(int n) {
    std::vector<Mover> m(static_cast<std::size_t>(n));
    unsigned seed = 12345;
    auto rnd = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.f;
    };
    for (auto& s : m) {
        s = {rnd() * kW,
             rnd() * kH,
             rnd() * 4 - 2,
             rnd() * 4 - 2,
             rnd() * 360,
             rnd() * 4 - 2,
             static_cast<std::uint8_t>(96 + rnd() * 159),
             static_cast<int>(rnd() * 3.99f)};
    }
    return m;
}

void step(Mover& s) {
    s.x += s.vx;
    s.y += s.vy;
    if (s.x < 0 || s.x > kW) {
        s.vx = -s.vx;
    }
    if (s.y < 0 || s.y > kH) {
        s.vy = -s.vy;
    }
    s.angle += s.spin;
}

// SFML (which runs first) leaves a GLX context current; EGL contexts cannot be made current
// on the thread until it is released.
void releaseGlx() {
    if (_XDisplay* display = glXGetCurrentDisplay()) {
        glXMakeCurrent(display, 0, nullptr);
    }
}

engine::SdlWindow* engineWindow() {
    releaseGlx();
    static engine::SdlWindow* w = [] {
        auto* created = new engine::SdlWindow();
        if (!created->open("bench", kW, kH)) {
            std::fprintf(stderr, "bench: %s\n", created->getError().c_str());
            delete created;
            return static_cast<engine::SdlWindow*>(nullptr);
        }
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            kW, kH, engine::ResolutionPolicy::EXACT_FIT);
        return created;
    }();
    return w;
}

void BM_Engine(benchmark::State& state) {
    engine::SdlWindow* window = engineWindow();
    if (!window) {
        state.SkipWithError("no GL window");
        return;
    }
    window->makeCurrent();
    auto pixels = sheetPixels();
    auto image = engine::Image::createFromStraightRgba(kSheet, kSheet, pixels.data());
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage(image, "bench-sheet");
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int c = 0; c < 4; ++c) {
        frames.push_back(engine::SpriteFrame::createWithTexture(
            sheet, engine::Rect{static_cast<float>(c % 2 * kCell),
                                static_cast<float>(c / 2 * kCell), kCell, kCell}));
    }
    auto movers = makeMovers(static_cast<int>(state.range(0)));
    auto scene = engine::Scene::create();
    std::vector<engine::Sprite*> sprites;
    for (const Mover& m : movers) {
        auto s = engine::Sprite::createWithSpriteFrame(frames[static_cast<std::size_t>(m.cell)]);
        s->setOpacity(m.alpha);
        scene->addChild(s);
        sprites.push_back(s.get());
    }
    auto* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            step(movers[i]);
            sprites[i]->setPosition(movers[i].x, movers[i].y);
            sprites[i]->setRotation(movers[i].angle);
        }
        director->mainLoop(1.f / 60.f);
        window->finishGpu();
    }
    const auto& stats = window->getRenderer()->getLastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    scene->removeAllChildren();
}

void BM_SdlRenderer(benchmark::State& state) {
    releaseGlx();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench-sdl", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) {
            SDL_DestroyWindow(window);
        }
        return;
    }
    auto pixels = sheetPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSheet, kSheet, 32,
                                                              kSheet * 4, SDL_PIXELFORMAT_ABGR8888);
    // Linear filtering, like the other two peers (SDL's default is nearest).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto movers = makeMovers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (Mover& m : movers) {
            step(m);
            SDL_Rect src{m.cell % 2 * kCell, m.cell / 2 * kCell, kCell, kCell};
            SDL_FRect dst{m.x - 16.f, kH - m.y - 16.f, kCell, kCell};
            SDL_SetTextureAlphaMod(texture, m.alpha);
            SDL_RenderCopyExF(renderer, texture, &src, &dst, m.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
        std::uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (engine::SdlWindow* w = engineWindow()) {
        w->makeCurrent();
    }
}

// SFML opens its X display once per process here, so its target and texture are kept.
struct SfmlPeer {
    sf::RenderTexture target;
    sf::Texture texture;
    bool ok = false;
    SfmlPeer() {
        ok = target.create(kW, kH);
        auto pixels = sheetPixels();
        sf::Image image;
        image.create(kSheet, kSheet, pixels.data());
        ok = ok && texture.loadFromImage(image);
        texture.setSmooth(true);
    }
};

void BM_Sfml(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("SFML needs an X display (run under xvfb-run)");
        return;
    }
    // An EGL context current on this thread keeps GLX from making SFML's current.
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
    static SfmlPeer* peer = new SfmlPeer();
    if (!peer->ok) {
        state.SkipWithError("SFML could not make a render texture");
        return;
    }
    sf::RenderTexture& target = peer->target;
    target.setActive(true);
    auto movers = makeMovers(static_cast<int>(state.range(0)));
    std::vector<sf::Sprite> sprites(movers.size());
    for (std::size_t i = 0; i < movers.size(); ++i) {
        const Mover& m = movers[i];
        sprites[i].setTexture(peer->texture);
        sprites[i].setTextureRect({m.cell % 2 * kCell, m.cell / 2 * kCell, kCell, kCell});
        sprites[i].setOrigin(16.f, 16.f);
        sprites[i].setColor(sf::Color(255, 255, 255, m.alpha));
    }
    for (auto _ : state) {
        target.clear(sf::Color::Black);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            step(movers[i]);
            sprites[i].setPosition(movers[i].x, kH - movers[i].y);
            sprites[i].setRotation(movers[i].angle);
            target.draw(sprites[i]);
        }
        target.display();
        glFinish();
    }
}

}  // namespace

// SFML goes first: once SDL's EGL contexts exist, its GLX display no longer opens here.
BENCHMARK(BM_Sfml)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRenderer)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
