/*
 * Follows the game manager through popups, overlays and scene changes, with plain nodes standing
 * in for real popups. Showing a popup puts it on the current scene under a running tag and records
 * that tag; a custom event carrying the tag takes it off the record again. Changing the scene
 * empties the record. A current scene has to exist before popups are shown, which is why the setup
 * installs one for every test.
 */
#include "app/GameManager.h"

#include <gtest/gtest.h>

#include "account/LoginScene.h"
#include "app/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "episode/EpisodeMain.h"
#include "stage/StageMain.h"

namespace {

class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gm = GameManager::getInstance();
        scene = engine::Scene::create();
        // The manager treats the new scene as current at once, so the tests can attach popups
        // without running a frame.
        gm->changeScene(scene, SCENE_LOGIN);
    }
    void TearDown() override {
        // The test's own reference is released first, so that the scene does not outlive the
        // manager and the director.
        scene = nullptr;
        GameManager::destroyInstance();
        engine::Director::reset();
    }
    engine::RefPtr<engine::Node> popup() { return engine::Node::create(); }
    // Plays the part of a popup that reports its own closing. The payload points at the parameter,
    // which works because the listeners run before the dispatch call returns.
    void closePopup(int tag) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_CLOSE_POPUP, &tag);
    }

    GameManager* gm = nullptr;
    engine::RefPtr<engine::Scene> scene;
};

TEST_F(GameManagerTest, PopupTagsWrapAfter2001AndSkip1000) {
    std::vector<int> tags;
    // 1004 rounds go just past the wrap. Tags run from 1000 to 2001, which is 1002 popups, and
    // then restart at 1001, so index 1002 holds 1001 and index 1003 holds 1002.
    for (int i = 0; i < 1004; ++i) {
        auto p = popup();
        gm->showPopup(p, false);
        tags.push_back(p->getTag());
        closePopup(p->getTag());
    }
    EXPECT_EQ(tags[0], 1000);
    EXPECT_EQ(tags[1], 1001);
    EXPECT_EQ(tags[1001], 2001);  // the 1002nd popup
    EXPECT_EQ(tags[1002], 1001);
    EXPECT_EQ(tags[1003], 1002);
    // Tag 1000 belongs to the very first popup alone, since the wrap goes back to 1001.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 1000), 1);
    EXPECT_TRUE(gm->getPopupTags().empty());
}

TEST_F(GameManagerTest, PopupsSitOnTheSceneAtTheirZOrder) {
    auto low = popup();
    auto top = popup();
    gm->showPopup(low, false);
    gm->showPopup(top, true);
    EXPECT_EQ(low->getParent(), scene.get());
    EXPECT_EQ(low->getLocalZOrder(), 1000);
    EXPECT_EQ(top->getLocalZOrder(), 10000);
    // Tags are recorded in the order the popups were shown, regardless of their z-order.
    EXPECT_EQ(gm->getPopupTags(), (std::vector<int>{1000, 1001}));
    gm->removeAllPopup();
    EXPECT_EQ(low->getParent(), nullptr);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_TRUE(gm->getPopupTags().empty());
}

TEST_F(GameManagerTest, ClosingForgetsOnlyTheFirstOccurrence) {
    // Tags recorded twice happen once the numbers wrap around: keep 1001 and 1500 open
    // until 1001 comes round again.
    for (int i = 0; i < 1003; ++i) {
        // The first popup gets 1000, so the 1003rd is the one that receives 1001 again; fewer
        // rounds would not produce the duplicate.
        auto p = popup();
        gm->showPopup(p, false);
        if (p->getTag() != 1001 && p->getTag() != 1500) {
            closePopup(p->getTag());
        }
    }
    ASSERT_EQ(gm->getPopupTags(), (std::vector<int>{1001, 1500, 1001}));
    // One event removes one record, the earliest match. Removing both would lose track of the
    // second popup with that tag, which is still open.
    closePopup(1001);
    EXPECT_EQ(gm->getPopupTags(), (std::vector<int>{1500, 1001}));
    // Payloads of zero or below, and no payload at all, are ignored; so is an unknown tag.
    closePopup(0);
    closePopup(-5);
    closePopup(1999);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_CLOSE_POPUP);
    EXPECT_EQ(gm->getPopupTags(), (std::vector<int>{1500, 1001}));
}

TEST_F(GameManagerTest, ProgressAndTutorialOverlays) {
    auto progress = popup();
    // Placed by hand under the tag the manager looks for, so the test needs no real progress layer
    // to check that a second one is refused.
    scene->addChild(progress, GameManager::PROGRESS_Z, GameManager::PROGRESS_TAG);
    gm->showProgress(true);  // one is present already: nothing more is added
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    gm->hideProgress();
    EXPECT_EQ(progress->getParent(), nullptr);
    gm->hideProgress();  // nothing left to remove

    auto overlay = popup();
    gm->showTutorial(overlay);
    EXPECT_EQ(overlay->getTag(), 5000);
    EXPECT_EQ(overlay->getLocalZOrder(), 5000);
    // The overlay is found again by its tag, and the second removal below shows that an absent
    // overlay does no harm.
    gm->removeTutorial();
    EXPECT_EQ(overlay->getParent(), nullptr);
    gm->removeTutorial();
}

TEST_F(GameManagerTest, SceneSwitchEmptiesThePopupList) {
    gm->showPopup(popup(), false);
    gm->showPopup(popup(), false);
    auto next = engine::Scene::create();
    gm->changeScene(next, SCENE_EPISODE);
    // No close event was sent for the two popups; the switch alone clears the list, so old tags
    // cannot refer to nodes of the new scene.
    EXPECT_TRUE(gm->getPopupTags().empty());
    EXPECT_EQ(gm->getCurrentScene(), next.get());
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_EPISODE);
    // The manager's view changes immediately, but the director swaps its running scene only when a
    // frame is run.
    engine::Director::getInstance()->mainLoop(1.f / 60.f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next.get());
}

TEST_F(GameManagerTest, BuildsTheLayerOfEachSceneUnderTag10) {
    struct Case {
        SceneType type;
        std::string layerClass;
    };
    for (const Case& c : std::vector<Case>{{SCENE_LOGIN, "LoginScene"},
                                           {SCENE_EPISODE, "EpisodeMain"},
                                           {SCENE_STAGE, "StageMain"}}) {
        auto built = gm->getScene(c.type, 1, 1);
        ASSERT_TRUE(built) << c.layerClass;
        ASSERT_EQ(built->getChildrenCount(), 1u);
        auto* layer = built->getChildByTag(GameManager::LAYER_TAG);
        ASSERT_NE(layer, nullptr) << c.layerClass;
        // The class name proves which layer was built, since the lookup by tag returns a plain
        // node.
        EXPECT_EQ(layer->getClassName(), c.layerClass);
    }
    // Values that match no scene type give a null scene, so a caller has to test the result before
    // using it.
    EXPECT_FALSE(gm->getScene(static_cast<SceneType>(0), 1, 1));
    EXPECT_FALSE(gm->getScene(static_cast<SceneType>(5), 1, 1));
    gm->changeScene(SCENE_STAGE, 1, 1);
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_STAGE);
    EXPECT_EQ(gm->getCurrentScene()->getChildByTag(10)->getClassName(), "StageMain");
}

TEST_F(GameManagerTest, EndGameStopsTheMainLoop) {
    gm->endGame();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

}  // namespace
