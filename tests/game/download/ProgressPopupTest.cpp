// The loading overlay: its dots, its hopping faces, and taking itself down once the request
// queue is idle.

#include <string>
#include <vector>

#include "app/GameManager.h"
#include "download/ProgressPopup.h"
#include "game/ui/UiTestFixture.h"
#include "net/NetworkHandler.h"
#include "support/EngineTest.h"
#include "ui/TextBox.h"

namespace {

// Looks the overlay up in the scene by its tag each time instead of keeping a pointer, so a null
// answer means that it has been taken down.
class ProgressPopupTest : public UiTest {
  protected:
    ProgressPopup* overlay() const {
        return dynamic_cast<ProgressPopup*>(scene->getChildByTag(GameManager::PROGRESS_TAG));
    }
};

TEST_F(ProgressPopupTest, GameManagerShowsOneOverlayOnTop) {
    GameManager* gm = GameManager::getInstance();
    gm->showProgress(false);
    ProgressPopup* first = overlay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), GameManager::PROGRESS_Z);
    EXPECT_FALSE(first->isAutoHide());
    gm->showProgress(true);
    // A second request while an overlay is up keeps the same node, so two callers do not stack two
    // overlays.
    EXPECT_EQ(overlay(), first);
    gm->hideProgress();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(ProgressPopupTest, TheDotsGrowOneByOneAndStartOver) {
    GameManager::getInstance()->showProgress(false);
    TextBox* text = overlay()->getLoadingText();
    ASSERT_NE(text, nullptr);
    expectNear(text->getPosition(), {0.f, -110.f});
    // "Loading..." is 10 bytes: 8, 9, 10, 8, 9, 10.
    std::vector<std::string> shown{text->getText()};
    // The text is recorded once before the loop and after each of five intervals, which gives six
    // entries, or two full rounds of three.
    for (int i = 0; i < 5; ++i) {
        runner->stepSeconds(ProgressPopup::TEXT_INTERVAL);
        shown.push_back(text->getText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading.",
                                               "Loading..", "Loading..."}));
}

TEST_F(ProgressPopupTest, TheTwoFacesTakeTurnsWhileTheShadowBreathes) {
    GameManager::getInstance()->showProgress(false);
    engine::Node* normal = overlay()->getContentByTag(ProgressPopup::NORMAL_TAG);
    engine::Node* happy = overlay()->getContentByTag(ProgressPopup::HAPPY_TAG);
    engine::Node* shadow = overlay()->getContentByTag(ProgressPopup::SHADOW_TAG);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(happy, nullptr);
    ASSERT_NE(shadow, nullptr);
    expectNear(shadow->getPosition(), {0.f, -51.f});
    // One expected state of the animation. The time counts from the start of the actions, and y
    // applies to both faces.
    struct Sample {
        float at;
        bool normalShown;
        float y;
        float shadowScale;
    };
    // One round lasts 0.8 s; samples in the middle of each 0.1 s step.
    const Sample samples[] = {
        {0.05f, true, 84.f, 1.f},   {0.15f, false, 89.f, 0.85f}, {0.25f, false, 94.f, 0.7f},
        {0.35f, true, 89.f, 0.85f}, {0.45f, false, 89.f, 0.85f}, {0.55f, false, 94.f, 0.7f},
        {0.65f, true, 89.f, 0.85f}, {0.75f, true, 84.f, 1.f},    {0.85f, true, 84.f, 1.f},
    };
    // The frame that starts the actions does not advance them.
    runner->stepFrames(1);
    float now = 0.f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Sample times are absolute, so only the difference is stepped: from 0.05 to 0.15 the
        // runner moves 0.1 s.
        runner->stepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(normal->isVisible(), s.normalShown);
        EXPECT_EQ(happy->isVisible(), !s.normalShown);
        EXPECT_NEAR(normal->getPositionY(), s.y, 0.5f);
        // The hidden face has to move along with the visible one, or the picture would jump when
        // they swap.
        EXPECT_NEAR(happy->getPositionY(), s.y, 0.5f);
        EXPECT_NEAR(shadow->getScale(), s.shadowScale, 0.02f);
    }
}

// The overlay goes by itself only when auto-hide is on and the queue is idle. The three cases
// leave out one condition at a time after the one that meets both.
TEST_F(ProgressPopupTest, AutoHideWaitsForAnIdleQueue) {
    struct Case {
        bool autoHide;
        bool busy;
        bool goneAfterFiveSeconds;
    };
    for (const Case& c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.autoHide) + std::to_string(c.busy));
        // A session that is still signing in counts as busy even though no request has been queued
        // here.
        NetworkHandler::getInstance()->setSessionState(c.busy ? SESSION_SIGNING_IN : SESSION_READY);
        GameManager::getInstance()->showProgress(c.autoHide);
        runner->stepSeconds(4.9f);
        EXPECT_NE(overlay(), nullptr);
        // 4.9 + 0.4 = 5.3 s, so the two checks lie on either side of the five-second mark.
        runner->stepSeconds(0.4f);
        EXPECT_EQ(overlay() == nullptr, c.goneAfterFiveSeconds);
        if (c.busy) {
            NetworkHandler::getInstance()->setSessionState(SESSION_READY);
            // A busy queue puts the hiding off without cancelling it. Once the session is ready,
            // 5.5 s leave room for another full five-second wait.
            runner->stepSeconds(5.5f);
            EXPECT_EQ(overlay(), nullptr);
        }
        // The case without auto-hide leaves its overlay up, and the next showProgress() would
        // reuse it with the old setting.
        GameManager::getInstance()->hideProgress();
    }
}

}  // namespace
