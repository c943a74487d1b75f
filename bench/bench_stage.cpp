// The stage scene in play on the first city's generated stage 1: one frame's main-thread
// time and draw calls (three opponents replaying, four rows, both pictures, every panel), one
// touch's pixel test through the CPU probe and through render-and-read, and a stage's load (sheet,
// pictures, scene built). Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"
#include "net/NetworkHandler.h"
#include "stage/HitDetectHelper.h"
#include "stage/ScreenMain.h"
#include "stage/StageMain.h"
#include "text/LanguageManager.h"

namespace {

constexpr int W = 1136;
constexpr int H = 640;

std::string opponents() {
    std::string list = "[";
    for (int o = 0; o < 3; ++o) {
        std::string times;
        for (int i = 1; i <= 25; ++i) {
            times += (i > 1 ? "," : "") + std::to_string(i * (40 + o * 5));
        }
        list += std::string(o ? "," : "") + R"({"useridx":"o)" + std::to_string(o) +
                R"(","name":"O)" + std::to_string(o) + R"(","avatartype":2,"timelist":")" + times +
                "\"}";
    }
    return list + "]";
}

struct Fixture {
    engine::SdlWindow window;
    bool ready = false;

    Fixture() {
        if (!window.open("bench-stage", W, H)) {
            return;
        }
        auto* files = engine::FileUtils::getInstance();
        files->setSearchPaths({std::string(GG_BENCH_RESOURCE_DIR) + "/"});
        engine::Graphics::getInstance()->setFileResolver([](const std::string& path) {
            std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
            return full.empty() ? path : full;
        });
        engine::Director* d = engine::Director::getInstance();
        d->getOpenGLView()->setDesignResolutionSize(W, H, engine::ResolutionPolicy::SHOW_ALL);
        d->setFixedDeltaTime(1.f / 60.f);
        GameConfig::getInstance()->setContentSize(W, H);
        GameConfig::getInstance()->setStageJson();
        LanguageManager::getInstace()->init("en");
        rapidjson::Document profile;
        profile.Parse(R"({"useridx":"me","name":"Me","stage":10,"hint":3,"life":15,)"
                      R"("episodes":[{"episode":1}]})");
        UserInfo::getInstance()->setUserinfoAll(profile);
        rapidjson::Document list;
        list.Parse(opponents().c_str());
        GameManager::getInstance()->setMatchUserList(list);
        ready = true;
    }

    // Loads stage 1 as the loading flow does on a granted start, and runs its first frame.
    void loadStage() {
        GameManager* gm = GameManager::getInstance();
        gm->stageLoading(1, false);
        NetworkHandler::getInstance()->reset();
        rapidjson::Document answer;
        answer.Parse(R"({"packet_status":0,"playidx":"7"})");
        gm->onStageLoadCompleted(true, answer);
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
    }

    StageMain* stage() const {
        engine::Scene* s = GameManager::getInstance()->getCurrentScene();
        return s ? dynamic_cast<StageMain*>(s->getChildByTag(GameManager::LAYER_TAG)) : nullptr;
    }

    // Plays until the shutter is open.
    bool play() {
        loadStage();
        for (int i = 0; i < 300 && StageMain::m_GameMode != StageMain::GAME_MODE_PLAY; ++i) {
            engine::Director::getInstance()->mainLoop(1.f / 60.f);
        }
        return StageMain::m_GameMode == StageMain::GAME_MODE_PLAY;
    }
};

Fixture& fixture() {
    static Fixture* f = new Fixture();
    return *f;
}

void BM_StageFrame(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready || !f.play()) {
        state.SkipWithError("no GL window or no stage");
        return;
    }
    engine::Director* d = engine::Director::getInstance();
    for (auto _ : state) {
        d->mainLoop(1.f / 60.f);
    }
    state.counters["draw_calls"] = f.window.getRenderer()->getLastFrameStats().drawCalls;
    state.counters["quads"] = f.window.getRenderer()->getLastFrameStats().quads;
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

// A touch on a drawn pixel of the last difference of the step, as the picture tests it: the
// other four are tested first and miss.
void touchBench(benchmark::State& state, HitDetectHelper::PixelMethod method) {
    Fixture& f = fixture();
    if (!f.ready || !f.play()) {
        state.SkipWithError("no GL window or no stage");
        return;
    }
    HitDetectHelper::setPixelMethod(method);
    engine::Node* layer = f.stage()->getRightScreen()->getHitLayer();
    const auto& hits = layer->getChildren();
    engine::Node* target = hits.back();
    const engine::Size size = target->getContentSize();
    auto touch = engine::makeRef<engine::Touch>();
    // The patch's drawn centre line: the first opaque pixel across it.
    engine::Vec2 at = target->convertToWorldSpace({size.width / 2.f, size.height / 2.f});
    for (float x = 0.f; x < size.width; x += 1.f) {
        touch->setTouchInfo(0, target->convertToWorldSpace({x + 0.5f, size.height / 2.f}));
        if (HitDetectHelper::hitTestJustPixels(target, touch)) {
            at = touch->getLocation();
            break;
        }
    }
    touch->setTouchInfo(0, at);
    int found = 0;
    for (auto _ : state) {
        for (engine::Node* hit : hits) {
            if (HitDetectHelper::hitTestJustPixels(hit, touch)) {
                ++found;
                break;
            }
        }
    }
    HitDetectHelper::setPixelMethod(HitDetectHelper::PixelMethod::CPU_PROBE);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_TouchCpuProbe(benchmark::State& state) {
    touchBench(state, HitDetectHelper::PixelMethod::CPU_PROBE);
}
BENCHMARK(BM_TouchCpuProbe)->Unit(benchmark::kMicrosecond);

void BM_TouchRenderAndRead(benchmark::State& state) {
    touchBench(state, HitDetectHelper::PixelMethod::RENDER_READ);
}
BENCHMARK(BM_TouchRenderAndRead)->Unit(benchmark::kMicrosecond);

void BM_StageLoad(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no GL window");
        return;
    }
    const std::string folder = "images/stageimg/001/0001/";
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (auto _ : state) {
        // Every load decodes its sheet and pictures again, as the first play of a stage
        // does; the stage's panels are in the cache from earlier visits.
        state.PauseTiming();
        GameManager::getInstance()->changeScene(engine::Scene::create(), SCENE_EPISODE);
        engine::Director::getInstance()->mainLoop(1.f / 60.f);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        for (const char* name : {"spot.png", "bg_01.jpg"}) {
            textures->removeTextureForKey(folder + name);
        }
        const std::size_t cached = textures->getTextureCount();
        state.ResumeTiming();
        f.loadStage();
        state.PauseTiming();
        state.counters["decoded"] = static_cast<double>(textures->getTextureCount() - cached);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
