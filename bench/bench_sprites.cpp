// Sprite throughput: N moving, rotating, alpha-blended sprites from one 2 x 2 sheet, one
// frame per iteration drawn to a 1136 x 640 target and waited for, by this engine, by SDL2's
// own 2D renderer, by SFML's sprites and by SFML's vertex array (one draw of every quad, the
// stronger peer). Each runs three times; the medians of main-thread CPU time are compared and
// the ratios printed at the end, with the CPU time the engine's render thread spent beside
// them (the GL work it takes off the main thread is not hidden). Run with SDL_VIDEODRIVER=offscreen
// under an X display
// (./run bench provides a virtual one); without a display the SFML rows fail loudly.
#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <SFML/Graphics.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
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
// Only pointers to it are used, so the type can stay incomplete. C linkage leaves parameter types
// out of symbol names, which lets the context be declared as a plain pointer.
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
            // Numbers the cells row by row: x = 40, y = 10 lies in cell 1, and the lower right
            // cell is 3. The drawing code turns a number back into a place with % 2 and / 2.
            int cell = (y / kCell) * 2 + x / kCell;
            float d = std::hypot(x % kCell + 0.5f - 16.f, y % kCell + 0.5f - 16.f);
            // Opaque up to 12 pixels from the cell's centre, then fading to nothing at 15: a
            // distance of 13.5 gives 0.5, stored as 127. The clear rim keeps linear filtering from
            // picking up colour from the neighbouring cell.
            float a = std::clamp((15.f - d) / 3.f, 0.f, 1.f);
            std::uint8_t* p = px.data() + (y * kSheet + x) * 4;
            // Bit 0 of the cell number switches red and bit 1 switches green, so the four discs
            // differ.
            p[0] = static_cast<std::uint8_t>(cell & 1 ? 255 : 60);
            p[1] = static_cast<std::uint8_t>(cell & 2 ? 255 : 90);
            p[2] = 200;
            p[3] = static_cast<std::uint8_t>(a * 255.f);
        }
    }
    return px;
}

// One sprite's state. Speeds are in pixels and spin in degrees per frame, not per second. y points
// up, so the SDL and SFML benchmarks draw at kH - y. cell is 0 to 3.
struct Mover {
    float x, y, vx, vy, angle, spin;
    std::uint8_t alpha;
    int cell;
};

std::vector<Mover> makeMovers(int n) {
    std::vector<Mover> m(static_cast<std::size_t>(n));
    // A fixed seed gives every peer and every repetition the same sprites, so differences in time
    // do not come from the scene.
    unsigned seed = 12345;
    auto rnd = [&seed] {
        // Relies on unsigned arithmetic wrapping round. Bits 8 to 23 become a value from 0 to 1,
        // with both ends possible.
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.f;
    };
    for (auto& s : m) {
        // Braces fix the order of evaluation from left to right, so each draw always lands in the
        // same field. As rnd() can return exactly 1, the cell uses 3.99 to stay at most 3, while
        // alpha spans 96 to 255.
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

// Turns the speed round after an edge has been crossed, without clamping the position. The next
// step undoes the last one, so a sprite does not stick outside: x = 1135 with speed 2 goes to
// 1137, then back to 1135.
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
    // With no GLX context current the display is null and there is nothing to release.
    if (_XDisplay* display = glXGetCurrentDisplay()) {
        glXMakeCurrent(display, 0, nullptr);
    }
}

// The context is released on every call, but the window is opened only on the first. A failed
// opening is remembered too, as null, so each caller has to check the result.
engine::SdlWindow* engineWindow() {
    releaseGlx();
    static engine::SdlWindow* w = [] {
        auto* created = new engine::SdlWindow();
        if (!created->open("bench", kW, kH)) {
            std::fprintf(stderr, "bench: %s\n", created->getError().c_str());
            delete created;
            // The cast gives both returns of the lambda one type, which its deduced return type
            // requires.
            return static_cast<engine::SdlWindow*>(nullptr);
        }
        // The design size equals the window size, so one scene unit is one pixel and movers have
        // the same coordinates as in the other peers.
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
    // engineWindow opens the window once and may return it long after, when another context has
    // become current.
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
    // Sprites are added in the order of movers, so index i means the same one in both lists. Cell
    // and opacity stay fixed and are set outside the timed loop.
    for (const Mover& m : movers) {
        auto s = engine::Sprite::createWithSpriteFrame(frames[static_cast<std::size_t>(m.cell)]);
        s->setOpacity(m.alpha);
        scene->addChild(s);
        sprites.push_back(s.get());
    }
    auto* director = engine::Director::getInstance();
    // The director outlives each run, so only the first starts it; later sprite counts and
    // repetitions swap the scene.
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // Read before and after the loop, since only the difference belongs to this run. Nanoseconds
    // divided by 1e6 are milliseconds, and kAvgIterations then divides by the number of frames.
    long long renderStart = window->getRenderThreadCpuNs();
    for (auto _ : state) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            step(movers[i]);
            sprites[i]->setPosition(movers[i].x, movers[i].y);
            sprites[i]->setRotation(movers[i].angle);
        }
        director->mainLoop(1.f / 60.f);
        // Waits within the iteration, so unfinished frames cannot pile up and shift their cost to
        // a later one.
        window->finishGpu();
    }
    state.counters["render_thread_ms"] =
        benchmark::Counter(static_cast<double>(window->getRenderThreadCpuNs() - renderStart) / 1e6,
                           benchmark::Counter::kAvgIterations);
    // These describe the last frame drawn, so they are read before the scene is emptied.
    const auto& stats = window->getRenderer()->getLastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    // The scene stays the running one until the next run replaces it, so its sprites are dropped
    // here. The pointers in sprites must not be used afterwards.
    scene->removeAllChildren();
}

void BM_SdlRenderer(benchmark::State& state) {
    releaseGlx();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench-sdl", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Catches a failed window as well as a failed renderer. The error text is taken before the
    // window is destroyed, because a further SDL call could change it.
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) {
            SDL_DestroyWindow(window);
        }
        return;
    }
    auto pixels = sheetPixels();
    // The surface borrows pixels instead of copying them. ABGR8888 names the channels from the
    // high byte down, which on a little-endian machine is R, G, B, A in memory.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSheet, kSheet, 32,
                                                              kSheet * 4, SDL_PIXELFORMAT_ABGR8888);
    // Linear filtering, like the other two peers (SDL's default is nearest).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The filter hint is read when a texture is created, so it must already be set. The texture
    // has its own copy of the pixels, and the surface can go at once.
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
            // Turns a centre with y up into a top left corner with y down: (100, 600) becomes (84,
            // 24).
            SDL_FRect dst{m.x - 16.f, kH - m.y - 16.f, kCell, kCell};
            // Alpha belongs to the one shared texture, not to the copy, so it must be set again
            // before each sprite.
            SDL_SetTextureAlphaMod(texture, m.alpha);
            SDL_RenderCopyExF(renderer, texture, &src, &dst, m.angle, nullptr, SDL_FLIP_NONE);
        }
        // SDL batches its copies. The flush submits them, and reading a pixel back cannot complete
        // until they are drawn, which gives this peer the same wait as the others.
        SDL_RenderFlush(renderer);
        std::uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // Destroying the renderer took away the current context, so the engine's is made current
    // again.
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
        // If the target already failed, the texture is not attempted and ok stays false.
        ok = ok && texture.loadFromImage(image);
        texture.setSmooth(true);
    }
};

// SFML's target made current, or null (the benchmark marked failed, never skipped quietly).
SfmlPeer* sfmlPeer(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("SFML needs an X display (run under xvfb-run)");
        return nullptr;
    }
    // An EGL context current on this thread keeps GLX from making SFML's current.
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
    // Built once, after the EGL context has been let go. If that fails, ok stays false and every
    // later call reports the error again.
    static SfmlPeer* peer = new SfmlPeer();
    if (!peer->ok) {
        state.SkipWithError("SFML could not make a render texture");
        return nullptr;
    }
    // Done on every call, as another benchmark may have changed the current context since.
    peer->target.setActive(true);
    return peer;
}

void BM_Sfml(benchmark::State& state) {
    SfmlPeer* peer = sfmlPeer(state);
    if (!peer) {
        return;
    }
    sf::RenderTexture& target = peer->target;
    auto movers = makeMovers(static_cast<int>(state.range(0)));
    std::vector<sf::Sprite> sprites(movers.size());
    for (std::size_t i = 0; i < movers.size(); ++i) {
        const Mover& m = movers[i];
        sprites[i].setTexture(peer->texture);
        sprites[i].setTextureRect({m.cell % 2 * kCell, m.cell / 2 * kCell, kCell, kCell});
        // Puts the origin at the centre of the cell, so setPosition places the centre and rotation
        // turns about it, as in the other peers.
        sprites[i].setOrigin(16.f, 16.f);
        sprites[i].setColor(sf::Color(255, 255, 255, m.alpha));
    }
    for (auto _ : state) {
        target.clear(sf::Color::Black);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            step(movers[i]);
            sprites[i].setPosition(movers[i].x, kH - movers[i].y);
            sprites[i].setRotation(movers[i].angle);
            // One draw per sprite, in contrast to BM_SfmlVertexArray, which issues a single draw
            // per frame.
            target.draw(sprites[i]);
        }
        target.display();
        glFinish();
    }
}

void BM_SfmlVertexArray(benchmark::State& state) {
    SfmlPeer* peer = sfmlPeer(state);
    if (!peer) {
        return;
    }
    sf::RenderTexture& target = peer->target;
    auto movers = makeMovers(static_cast<int>(state.range(0)));
    // Four vertices per mover, with mover i at i * 4. Texture coordinates and colours do not
    // change, so only positions are rewritten in the timed loop.
    sf::VertexArray quads(sf::Quads, movers.size() * 4);
    const float corner[4][2] = {{-16.f, -16.f}, {16.f, -16.f}, {16.f, 16.f}, {-16.f, 16.f}};
    for (std::size_t i = 0; i < movers.size(); ++i) {
        const Mover& m = movers[i];
        float u = static_cast<float>(m.cell % 2 * kCell),
              v = static_cast<float>(m.cell / 2 * kCell);
        for (int k = 0; k < 4; ++k) {
            sf::Vertex& vx = quads[i * 4 + static_cast<std::size_t>(k)];
            // Adding 16 turns a corner offset of -16 or 16 into 0 or 32 within the cell: for cell
            // 3 the third corner samples (64, 64).
            vx.texCoords = {u + (corner[k][0] + 16.f), v + (corner[k][1] + 16.f)};
            vx.color = sf::Color(255, 255, 255, m.alpha);
        }
    }
    sf::RenderStates states(&peer->texture);
    for (auto _ : state) {
        target.clear(sf::Color::Black);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Mover& m = movers[i];
            step(m);
            // The corners are rotated by hand, because a vertex array has one transform for all
            // its quads. With y down a positive angle turns clockwise: at 90 degrees the corner
            // (-16, -16) moves to (16, -16).
            float rad = m.angle * 3.14159265f / 180.f;
            float c = std::cos(rad), sn = std::sin(rad);
            for (int k = 0; k < 4; ++k) {
                float x = corner[k][0], y = corner[k][1];
                quads[i * 4 + static_cast<std::size_t>(k)].position = {m.x + x * c - y * sn,
                                                                       kH - m.y + x * sn + y * c};
            }
        }
        target.draw(quads, states);
        target.display();
        glFinish();
    }
}

// Prints, after the table, each peer's median main-thread CPU time beside the engine's.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Lets the console reporter print first, then keeps the medians for Finalize. Runs with an
    // error are skipped, so a peer that failed is later listed as missing.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            bool aggregate = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred || (aggregate && run.aggregate_name != "median")) {
                continue;
            }
            // Aggregates carry their kind at the end of the name; without cutting it off, the
            // parts below would not match the plain names.
            if (aggregate) {
                name = name.substr(0, name.size() - std::string("_median").size());
            }
            auto slash = name.find('/');
            if (slash == std::string::npos) {
                continue;
            }
            // "BM_Engine/10000/repeats:3": the family and the sprite count.
            std::string count = name.substr(slash + 1);
            count = count.substr(0, count.find('/'));
            // The time is per iteration in the benchmark's own unit. The multiplier is units per
            // second, so this gives milliseconds for any unit: 500 microseconds become 500 * 1e3 /
            // 1e6 = 0.5.
            _cpuMs[count][name.substr(0, slash)] =
                run.GetAdjustedCPUTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // Only BM_Engine sets this counter, so the sprite count alone is enough as a key.
            if (auto it = run.counters.find("render_thread_ms"); it != run.counters.end()) {
                _renderMs[count] = it->second.value;
            }
        }
    }
    // Runs after all benchmarks. The ratio is engine time over peer time, so lower is better and
    // the goal is an upper limit: 2 ms against 8 ms gives 0.25, within a third. The goals are only
    // printed and do not affect the exit status.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, double> peers[] = {
            {"BM_SdlRenderer", 1.0 / 3.0}, {"BM_Sfml", 0.5}, {"BM_SfmlVertexArray", 1.0}};
        for (const auto& [sprites, byPeer] : _cpuMs) {
            auto engine = byPeer.find("BM_Engine");
            // If a filter or an error left the engine out, there is nothing to compare for this
            // sprite count.
            if (engine == byPeer.end()) {
                continue;
            }
            auto render = _renderMs.find(sprites);
            std::printf(
                "%s sprites, main-thread CPU median: engine %.2f ms (its render thread %.2f ms "
                "more)\n",
                sprites.c_str(), engine->second, render == _renderMs.end() ? 0.0 : render->second);
            for (const auto& [peer, goal] : peers) {
                auto it = byPeer.find(peer);
                if (it == byPeer.end()) {
                    std::printf("  %-20s missing\n", peer);
                    continue;
                }
                double ratio = engine->second / it->second;
                std::printf("  %-20s %7.2f ms  engine/peer %.2f (goal <= %.2f)\n", peer, it->second,
                            ratio, goal);
            }
        }
    }

  private:
    // Keyed by sprite count as text, then by benchmark family.
    std::map<std::string, std::map<std::string, double>> _cpuMs;
    std::map<std::string, double> _renderMs;
};

}  // namespace

// SFML goes first: once SDL's EGL contexts exist, its GLX display no longer opens here.
#define GG_SPRITE_BENCH(fn)          \
    BENCHMARK(fn)                    \
        ->Arg(1000)                  \
        ->Arg(10000)                 \
        ->Arg(50000)                 \
        ->Repetitions(3)             \
        ->ReportAggregatesOnly(true) \
        ->Unit(benchmark::kMillisecond)
// Benchmarks run in the order they are registered, so these lines must not be rearranged.
GG_SPRITE_BENCH(BM_Sfml);
GG_SPRITE_BENCH(BM_SfmlVertexArray);
GG_SPRITE_BENCH(BM_Engine);
GG_SPRITE_BENCH(BM_SdlRenderer);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; anything left over ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
