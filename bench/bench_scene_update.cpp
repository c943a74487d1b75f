// One frame of a large scene: action updates plus the transform pass of the visit.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// 10 + 100 + 1,000 + 8,890 nodes: four levels, 10,000 in all.
void buildTree(Node* root, std::vector<Node*>& all) {
    std::vector<Node*> level{root};
    const int fanout[] = {10, 10, 10, 9};
    // Each round turns the children just made into the parents of the next level. The raw pointers
    // in all can be used only as long as the tree lives.
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<Node*> next;
        for (Node* parent : level) {
            // The cap shapes the last level: 1,110 nodes exist by then, so 987 parents get nine
            // children, the next gets seven and the last twelve get none.
            for (int i = 0; i < fanout[depth] && all.size() < 10000; ++i) {
                auto n = Node::create();
                n->setContentSize({20, 20});
                n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
                n->setPosition(static_cast<float>(i * 3), static_cast<float>(depth * 5));
                n->setRotation(static_cast<float>(i));
                parent->addChild(n, i % 3);
                all.push_back(n);
                next.push_back(n);
            }
        }
        level = std::move(next);
    }
}

void BM_SceneFrame(benchmark::State& state) {
    auto* director = Director::getInstance();
    auto scene = Scene::create();
    std::vector<Node*> nodes;
    buildTree(scene, nodes);
    director->runWithScene(scene);
    const auto actionCount = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < actionCount; ++i) {
        // Spread the moving nodes over all levels.
        Node* n = nodes[(i * 7919) % nodes.size()];
        n->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(1.f, {30, 0}), MoveBy::create(1.f, {-30, 0}))));
        n->runAction(RepeatForever::create(RotateBy::create(2.f, 360.f)));
    }
    for (auto _ : state) {
        // A fixed step makes the work independent of real time, and the paired moves cancel out,
        // so nodes do not drift however many iterations run.
        director->mainLoop(1.f / 60.f);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["moving"] = static_cast<double>(actionCount);
    // Each argument value builds its own scene and starts it with runWithScene, so the director is
    // reset in between.
    Director::reset();
}
// The run with 0 has no actions, which leaves the cost of the frame without them as a baseline.
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
