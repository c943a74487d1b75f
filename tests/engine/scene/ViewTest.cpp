/*
 * Checks how a fixed design area is fitted to a window and how the director advances frames. The
 * view tests set a frame size and a policy, then compare scale, viewport and point conversion with
 * values worked out by hand. The director tests use the running fixture scene and call the main
 * loop directly with chosen time steps.
 */
#include "engine/scene/View.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

TEST(ViewTest, ShowAllFitsTheWholeDesignArea) {
    struct Case {
        Size frame;
        float scale;
        Rect viewport;
    };
    // The scale is the smaller of the two side ratios, and the spare space is split evenly. A 1920
    // x 1080 frame gives 1.690 and 1.6875, so 1.6875 wins, the area is 1917 wide and each side bar
    // is 1.5.
    const Case cases[] = {
        {{1136, 640}, 1.f, {0, 0, 1136, 640}},
        {{1920, 1080},
         1080.f / 640.f,
         {(1920 - 1136 * 1080.f / 640.f) / 2, 0, 1136 * 1080.f / 640.f, 1080}},
        {{2340, 1080},
         1080.f / 640.f,
         {(2340 - 1136 * 1080.f / 640.f) / 2, 0, 1136 * 1080.f / 640.f, 1080}},
        {{1000, 1000},
         1000.f / 1136.f,
         {0, (1000 - 640 * 1000.f / 1136.f) / 2, 1000, 640 * 1000.f / 1136.f}},
    };
    for (const auto& c : cases) {
        View v;
        v.setFrameSize(c.frame);
        v.setDesignResolutionSize(1136, 640, ResolutionPolicy::SHOW_ALL);
        EXPECT_FLOAT_EQ(v.getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(v.getScaleY(), c.scale);
        EXPECT_NEAR(v.getViewportRect().origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(v.getViewportRect().origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(v.getViewportRect().size.width, c.viewport.size.width, 1e-3);
        EXPECT_EQ(v.getVisibleSize(), Size(1136, 640));
        EXPECT_EQ(v.getVisibleOrigin(), Vec2::ZERO);
    }
}

TEST(ViewTest, WindowPixelsConvertToDesignUnits) {
    View v;
    v.setFrameSize({2272, 1480});  // double size with 100 px bars above and below
    v.setDesignResolutionSize(1136, 640, ResolutionPolicy::SHOW_ALL);
    // Window origin is top-left with y down; design origin is bottom-left with y up.
    expectNear(v.convertToDesign({0, 1380}), {0, 0});
    expectNear(v.convertToDesign({2272, 100}), {1136, 640});
    // Both axes drop the bar and halve: 1136 / 2 = 568, and (1380 - 740) / 2 = 320 measured up
    // from the lower bar's top edge.
    expectNear(v.convertToDesign({1136, 740}), {568, 320});
    expectNear(v.convertToWindow({568, 320}), {1136, 740});
}

TEST(ViewTest, NoBorderCropsAndZeroFrameKeepsLastFit) {
    View v;
    v.setFrameSize({1136, 1136});
    v.setDesignResolutionSize(1136, 640, ResolutionPolicy::NO_BORDER);
    // This policy takes the larger ratio, 1136 / 640 = 1.775 rather than 1, so the width
    // overflows. Only 1136 / 1.775 = 640 design units stay visible, centred at (1136 - 640) / 2 =
    // 248.
    EXPECT_FLOAT_EQ(v.getScaleX(), 1136.f / 640.f);
    EXPECT_NEAR(v.getVisibleSize().width, 640, 1e-3);
    EXPECT_NEAR(v.getVisibleOrigin().x, 248, 1e-3);

    float before = v.getScaleX();
    v.setFrameSize({0, 0});  // minimised window
    // Fitting to a zero frame would make the scale 0 and leave point conversion dividing by it, so
    // the last fit stays in force.
    EXPECT_FLOAT_EQ(v.getScaleX(), before);
}

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, ReplaceSceneSwapsAtTheNextFrame) {
    auto* d = Director::getInstance();
    auto next = Scene::create();
    auto child = Node::create();
    next->addChild(child);
    d->replaceScene(next);
    EXPECT_EQ(d->getRunningScene(), scene.get()) << "the swap waits for the next frame";
    EXPECT_FALSE(child->isRunning());
    frames(1);
    EXPECT_EQ(d->getRunningScene(), next.get());
    EXPECT_TRUE(child->isRunning());
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(DirectorTest, DeltaTimeIsClampedOrFixed) {
    auto* d = Director::getInstance();
    d->setMaxDeltaTime(0.1f);
    d->mainLoop(5.f);  // a stall, e.g. the app was in the background
    EXPECT_FLOAT_EQ(d->getDeltaTime(), 0.1f);
    // A negative step is raised to 0, so time never runs backwards for schedules.
    d->mainLoop(-1.f);
    EXPECT_FLOAT_EQ(d->getDeltaTime(), 0.f);
    d->setFixedDeltaTime(1.f / 30.f);
    d->mainLoop(0.5f);
    // The fixed step replaces the measured one altogether; clamping 0.5 would have given 0.1.
    EXPECT_FLOAT_EQ(d->getDeltaTime(), 1.f / 30.f);
}

TEST_F(DirectorTest, EndStopsTheLoopAndPurgeCallsTheHook) {
    auto* d = Director::getInstance();
    int purged = 0;
    d->setPurgeCachedDataHook([&] { ++purged; });
    d->purgeCachedData();
    EXPECT_EQ(purged, 1);
    auto before = d->getTotalFrames();
    d->end();
    d->mainLoop(0.016f);
    EXPECT_TRUE(d->isEnded());
    // Once ended, the loop returns without counting a frame.
    EXPECT_EQ(d->getTotalFrames(), before);
}
