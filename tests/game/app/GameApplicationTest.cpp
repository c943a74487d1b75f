/*
 * Drives the application callbacks directly, without a running main loop, and reads the outcome
 * from the shared singletons. A size change flows from the callback into the view's frame and
 * design size, the content size in the config and the resize hook of the current scene's layer.
 * Returning to the foreground may put a profile request into the network queue, depending on the
 * current scene type and on what is queued already. Because these objects outlive a test, the
 * fixture destroys or resets them after each one.
 */
#include "app/GameApplication.h"

#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetworkHandler.h"
#include "ui/BaseLayer.h"

namespace {

// Counts the resize notifications, so a test can tell one call from none or from a repeated one.
class CountingLayer : public BaseLayer {
  public:
    void onResize() override { ++resized; }
    int resized = 0;
};

class GameApplicationTest : public ::testing::Test {
  protected:
    void TearDown() override {
        NetworkHandler::destroyInstance();
        GameManager::destroyInstance();
        engine::Director::reset();
    }
    // Lists the command names in queue order, so that one comparison checks content, order and
    // count together.
    std::vector<std::string> queuedCommands() {
        std::vector<std::string> out;
        for (const auto& request : NetworkHandler::getInstance()->getQueue()) {
            out.push_back(request->getCommand());
        }
        return out;
    }
    engine::View* view() { return engine::Director::getInstance()->getOpenGLView(); }
};

TEST_F(GameApplicationTest, ShorterSideIs640DesignUnits) {
    struct Case {
        int w, h;
        float designW, designH;
        int contentW, contentH;
    };
    // The shorter side maps to 640 and the longer one keeps the aspect. For 1920x1080 the design
    // width is 1920 * 640 / 1080 = 1137.78, while the config holds the whole number 1137; 2340
    // likewise gives 1386.67 and 1386, so fractions are cut off, not rounded.
    for (const Case& c : std::vector<Case>{{1920, 1080, 1920.f * 640.f / 1080.f, 640.f, 1137, 640},
                                           {1080, 2340, 640.f, 2340.f * 640.f / 1080.f, 640, 1386},
                                           {800, 800, 640.f, 640.f, 640, 640},
                                           {1136, 640, 1136.f, 640.f, 1136, 640}}) {
        GameApplication app;
        app.applicationScreenSizeChanged(c.w, c.h);
        EXPECT_FLOAT_EQ(view()->getDesignResolutionSize().width, c.designW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(view()->getDesignResolutionSize().height, c.designH) << c.w << "x" << c.h;
        EXPECT_EQ(view()->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
        EXPECT_EQ(GameConfig::getInstance()->getWidth(), c.contentW);
        EXPECT_EQ(GameConfig::getInstance()->getHeight(), c.contentH);
        // The aspects match, so nothing is letter-boxed.
        EXPECT_NEAR(view()->getViewportRect().size.width, static_cast<float>(c.w), 0.01f);
        EXPECT_NEAR(view()->getViewportRect().size.height, static_cast<float>(c.h), 0.01f);
    }
}

TEST_F(GameApplicationTest, SizeChangeReachesTheSceneLayer) {
    auto layer = engine::makeRef<CountingLayer>();
    ASSERT_TRUE(layer->init());
    GameManager::getInstance()->changeScene(BaseLayer::wrapInScene(layer), SCENE_LOGIN);
    GameApplication app;
    app.applicationScreenSizeChanged(1920, 1080);
    EXPECT_EQ(layer->resized, 1);
    EXPECT_EQ(view()->getFrameSize().width, 1920.f);
}

TEST_F(GameApplicationTest, ZeroOrNegativeSizesChangeNothing) {
    auto layer = engine::makeRef<CountingLayer>();
    ASSERT_TRUE(layer->init());
    GameManager::getInstance()->changeScene(BaseLayer::wrapInScene(layer), SCENE_LOGIN);
    GameApplication app;
    app.applicationScreenSizeChanged(1920, 1080);
    // A valid size was set just before, so the bad pairs have something to spoil. One bad side is
    // enough to reject the whole pair: {0, 1080} must not even update the height.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 1080}, {1920, 0}, {-1, 500}, {0, 0}}) {
        app.applicationScreenSizeChanged(w, h);
        EXPECT_EQ(view()->getFrameSize().width, 1920.f);
        EXPECT_EQ(view()->getFrameSize().height, 1080.f);
        EXPECT_EQ(GameConfig::getInstance()->getWidth(), 1137);
    }
    // Only the valid 1920x1080 call reached the layer; the four rejected ones did not notify it.
    EXPECT_EQ(layer->resized, 1);
}

TEST_F(GameApplicationTest, ForegroundReloadsTheProfileOnTheMapOnlyWithAnIdleQueue) {
    GameApplication app;
    GameManager* gm = GameManager::getInstance();
    gm->changeScene(engine::Scene::create(), SCENE_LOGIN);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(queuedCommands().empty());  // not on the map

    gm->changeScene(engine::Scene::create(), SCENE_EPISODE);
    app.applicationWillEnterForeground();
    // The request stays in the queue, since nothing here runs the network, and that is what blocks
    // the second reload below.
    EXPECT_EQ(queuedCommands(), std::vector<std::string>{"getUserInfo"});
    // A request is still queued: no second reload.
    app.applicationWillEnterForeground();
    EXPECT_EQ(queuedCommands(), std::vector<std::string>{"getUserInfo"});
}

TEST_F(GameApplicationTest, AsksForTheDocumentedContext) {
    GLContextAttrs a = GameApplication::getGLContextAttrs();
    // Only the sum of the colour channels is fixed here, so a different split over the four would
    // still pass.
    EXPECT_EQ(a.redBits + a.greenBits + a.blueBits + a.alphaBits, 32);
    EXPECT_EQ(a.depthBits, 24);
    EXPECT_EQ(a.stencilBits, 8);
    EXPECT_EQ(a.multisamplingCount, 0);
}

}  // namespace
