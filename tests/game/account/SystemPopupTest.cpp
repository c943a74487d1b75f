// The system prompts and the payment notices: layout by kind, their buttons' actions, the
// lost-connection and back-key seams of GameManager, and the notices' timed close.

#include <string>
#include <vector>

#include "account/NoticePopup.h"
#include "account/SystemPopup.h"
#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/ui/UiTestFixture.h"
#include "net/NetworkHandler.h"
#include "support/EngineTest.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

class SystemPopupTest : public UiTest {
  protected:
    // Shows the popup through GameManager, as the game does, and steps past its entry, during
    // which the back key, for one, is ignored. The returned pointer owns nothing: the local
    // reference ends here, so it is valid only as long as the scene or another holder keeps the
    // popup.
    template <class Popup>
    Popup* show(engine::RefPtr<Popup> popup) {
        EXPECT_NE(popup, nullptr);
        GameManager::getInstance()->showPopup(popup, false);
        runner->stepSeconds(0.55f);
        return popup.get();
    }
    // A missing node gives a position no layout uses, so the comparison fails with a readable
    // value instead of a crash on null.
    static engine::Vec2 at(engine::Node* node) {
        return node ? node->getPosition() : engine::Vec2{-9999.f, -9999.f};
    }
    // The popup on top of the current scene.
    engine::Node* topPopup() const {
        // Popup tags are kept in the order of showing, so the last one belongs to the newest
        // popup; with none open the result is null.
        const auto& tags = GameManager::getInstance()->getPopupTags();
        return tags.empty() ? nullptr : scene->getChildByTag(tags.back());
    }

    std::vector<Result> results;
};

// Runs one table over the five kinds that have texts. Only the quit prompt can be dismissed with a
// close button; the others leave the action button as the way on.
TEST_F(SystemPopupTest, EachKindHasItsTextsPicturesAndButtons) {
    struct Case {
        int kind;
        const char* title;
        const char* message;
        const char* button;
        bool closeButton;
        bool connectionPictures;
    };
    const Case cases[] = {
        {POPUP_EXIT, "Quit Game", "Do you want to quit the game?", "Quit now", true, false},
        {POPUP_LOST_CONNECT, "Connection Lost", "The connection was lost. Try again?", "Retry",
         false, true},
        {POPUP_LOST_INTERNET, "Restart", "Please restart to continue.", "Restart", false, true},
        {POPUP_INTERNET_CHECK, "No Connection", "Please check your internet connection.", "OK",
         false, true},
        {POPUP_FACEBOOK_SESSION, "Facebook", "The connection was lost. Try again?", "OK", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // With an empty text the popup falls back to the message of its kind. The lost connection
        // and the session kinds share the same one.
        auto popup = SystemPopup::create(c.kind, "", nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getKind(), c.kind);
        engine::Node* frame = popup->getContentByTag(SystemPopup::TAG_FRAME);
        EXPECT_EQ(frame->getContentSize(), engine::Size(565.f, 416.f));
        expectNear(at(frame), {0.f, 1.f});
        engine::Node* panel = popup->getContentByTag(SystemPopup::TAG_PANEL);
        EXPECT_EQ(panel->getContentSize(), engine::Size(497.f, 142.f));
        expectNear(at(panel), {0.f, 49.f});
        ASSERT_NE(popup->getTitle(), nullptr);
        EXPECT_EQ(popup->getTitle()->getText(), c.title);
        expectNear(at(popup->getTitle()), {0.f, 163.f});
        EXPECT_EQ(popup->getTitle()->getContentSize(), engine::Size(480.f, 50.f));
        ASSERT_NE(popup->getMessage(), nullptr);
        EXPECT_EQ(popup->getMessage()->getText(), c.message);
        expectNear(at(popup->getMessage()), {0.f, -68.f});
        EXPECT_EQ(popup->getMessage()->getContentSize(), engine::Size(480.f, 88.f));
        ASSERT_NE(popup->getActionButton(), nullptr);
        EXPECT_EQ(popup->getActionButton()->getTextBox()->getText(), c.button);
        // Positions are measured from the popup's centre, which lies at (480, 320) on the screen.
        // The button is therefore at 480 + 0 and 320 - 149, the point (480, 171) that later tests
        // tap.
        expectNear(at(popup->getActionButton()), {0.f, -149.f});
        EXPECT_EQ(popup->getActionButton()->getContentSize(), engine::Size(226.f, 66.f));
        EXPECT_EQ(popup->getCloseButton() != nullptr, c.closeButton);
        if (c.closeButton) {
            expectNear(at(popup->getCloseButton()), {269.f, 195.f});
        }
        engine::Node* clip = popup->getClip();
        ASSERT_NE(clip, nullptr);
        expectNear(at(clip), {0.f, 0.f});
        engine::Node* character = clip->getChildByTag(SystemPopup::TAG_CHARACTER);
        // Only the three connection kinds share this set of pictures. The quit prompt's face and
        // the session picture have positions of their own, checked in the next two tests.
        if (c.connectionPictures) {
            ASSERT_NE(character, nullptr);
            expectNear(at(character), {-80.f, 43.f});
            // The size on screen is the content size times the scale, so the check holds whatever
            // the size of the source picture. The tolerance absorbs float rounding.
            EXPECT_NEAR(character->getContentSize().width * character->getScaleX(), 181.f, 1e-3f);
            EXPECT_NEAR(character->getContentSize().height * character->getScaleY(), 154.f, 1e-3f);
            expectNear(at(popup->getContentByTag(SystemPopup::TAG_HAT)), {-80.f, 88.f});
            expectNear(at(popup->getContentByTag(SystemPopup::TAG_PICTURE)), {81.f, 48.f});
        }
    }
}

TEST_F(SystemPopupTest, TheQuitPromptShowsTheSurprisedFaceInTheClip) {
    auto popup = SystemPopup::create(POPUP_EXIT, "", nullptr);
    // The face is a child of the clip node and not of the content, so it has to be looked up
    // there.
    engine::Node* face = popup->getClip()->getChildByTag(SystemPopup::TAG_CHARACTER);
    ASSERT_NE(face, nullptr);
    expectNear(face->getPosition(), {0.f, 53.f});
    EXPECT_EQ(popup->getContentByTag(SystemPopup::TAG_HAT), nullptr);
}

TEST_F(SystemPopupTest, ASessionErrorShowsItsTextOverSeveralLines) {
    const std::string text =
        "Your session ended because you logged in on another device. "
        "Please log in again.";
    // A text that is passed in replaces the default message of this kind, and one this long has to
    // wrap.
    auto popup = SystemPopup::create(POPUP_FACEBOOK_SESSION, text, nullptr);
    EXPECT_EQ(popup->getMessage()->getText(), text);
    EXPECT_TRUE(popup->getMessage()->isMultiLine());
    expectNear(at(popup->getContentByTag(SystemPopup::TAG_PICTURE)), {80.f, 49.f});
}

TEST_F(SystemPopupTest, OtherKindsShowOnlyFramePanelAndClose) {
    // 42 is no known kind. Its text is dropped along with the title and the action button, but the
    // close button stays, so the player can still leave the popup.
    auto popup = SystemPopup::create(42, "ignored", nullptr);
    EXPECT_NE(popup->getContentByTag(SystemPopup::TAG_FRAME), nullptr);
    EXPECT_NE(popup->getContentByTag(SystemPopup::TAG_PANEL), nullptr);
    EXPECT_NE(popup->getCloseButton(), nullptr);
    EXPECT_EQ(popup->getTitle(), nullptr);
    EXPECT_EQ(popup->getMessage(), nullptr);
    EXPECT_EQ(popup->getActionButton(), nullptr);
}

TEST_F(SystemPopupTest, QuitNowEndsTheGame) {
    SystemPopup* popup = show(SystemPopup::create(POPUP_EXIT, "", nullptr));
    // The action button sits at (480, 171) on the screen.
    runner->tap({480.f, 171.f});
    EXPECT_TRUE(popup->isClosing());
    // The director has ended as soon as the tap is handled; no further frame is stepped.
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(SystemPopupTest, TheCloseButtonOnlyCloses) {
    bool called = false;
    SystemPopup* popup = show(SystemPopup::create(POPUP_EXIT, "", [&](Result) { called = true; }));
    // The close button sits at (269, 195) from the centre, so the tap lands at (749, 515).
    runner->tap({480.f + 269.f, 320.f + 195.f});
    EXPECT_TRUE(popup->isClosing());
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    runner->stepSeconds(0.3f);
    // The callback is checked only after 0.3 seconds, when the closing has had time to finish. It
    // writes to a local by reference, so the popup must not call it after the test has returned.
    EXPECT_TRUE(called);
}

TEST_F(SystemPopupTest, RetryShowsTheProgressOverlayAndReconnects) {
    SystemPopup* popup = show(SystemPopup::create(POPUP_LOST_CONNECT, "", nullptr));
    // Set to a value other than 0 beforehand, so the 0 found after the tap shows that the retry
    // resets it.
    NetworkHandler::m_ReconnectStatus = 1;
    runner->tap({480.f, 171.f});
    EXPECT_TRUE(popup->isClosing());
    EXPECT_NE(scene->getChildByTag(GameManager::PROGRESS_TAG), nullptr);
    EXPECT_EQ(NetworkHandler::getInstance()->getReconnectCount(), 1);
    EXPECT_EQ(NetworkHandler::m_ReconnectStatus, 0);
    // A tap beside the button leaves the popup: it has no close button and no outside close.
    SystemPopup* other = show(SystemPopup::create(POPUP_LOST_CONNECT, "", nullptr));
    // The overlay from the first retry is removed, so it cannot be what stops the two taps below.
    GameManager::getInstance()->hideProgress();
    // The first tap goes where the quit prompt has its close button. The second, at (50, 50), is
    // outside the frame, which is 565 wide and so begins at x = 480 - 282.5 = 197.5.
    runner->tap({480.f + 269.f, 320.f + 195.f});
    runner->tap({50.f, 50.f});
    EXPECT_FALSE(other->isClosing());
}

TEST_F(SystemPopupTest, RestartDropsTheQueueAndReturnsToTheLoginScene) {
    GameManager* gm = GameManager::getInstance();
    // Starts from another scene than the login scene, so the return to it is a real change.
    gm->changeScene(SCENE_EPISODE, 1, 1);
    runner->stepFrames(1);
    engine::Scene* episode = gm->getCurrentScene();
    auto popup = SystemPopup::create(POPUP_LOST_INTERNET, "", nullptr);
    gm->showPopup(popup, false);
    runner->stepSeconds(0.55f);
    // Raises the count from its starting value, so the 0 after the tap shows that the restart
    // clears it.
    NetworkHandler::getInstance()->addFailCount();
    runner->tap({480.f, 171.f});
    EXPECT_EQ(NetworkHandler::getInstance()->getFailCount(), 0);
    // The count is cleared within the tap, but the new scene needs frames to come up.
    runner->stepFrames(2);
    EXPECT_EQ(gm->getCurrentSceneType(), SCENE_LOGIN);
    // The old scene may be gone by now: its pointer is only compared, never followed.
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), episode);
    engine::Node* layer =
        engine::Director::getInstance()->getRunningScene()->getChildByTag(GameManager::LAYER_TAG);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getClassName(), "LoginScene");
    // The tags must not outlive the scene that held the popups, or the back key and the next popup
    // would work with entries that match nothing.
    EXPECT_TRUE(gm->getPopupTags().empty());
}

// The events go through the real listeners, so this covers the path from a network report to the
// prompt. The second event arrives while the first prompt is still open, and the restart prompt
// has to end up on top of it.
TEST_F(SystemPopupTest, LostConnectionEventsShowTheRealPrompts) {
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchCustomEvent(EVENT_LOST_CONNECT);
    auto* reconnect = dynamic_cast<SystemPopup*>(topPopup());
    // The cast gives null both for a missing popup and for one of another type, so one check
    // covers both.
    ASSERT_NE(reconnect, nullptr);
    EXPECT_EQ(reconnect->getKind(), POPUP_LOST_CONNECT);
    EXPECT_EQ(reconnect->getLocalZOrder(), GameManager::POPUP_Z);
    events->dispatchCustomEvent(EVENT_LOST_CONNECT_RETRY);
    auto* restart = dynamic_cast<SystemPopup*>(topPopup());
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->getKind(), POPUP_LOST_INTERNET);
}

TEST_F(SystemPopupTest, TheBackKeyOpensTheQuitPromptAndClosesItWhenReady) {
    GameManager* gm = GameManager::getInstance();
    gm->backButtonHandler();
    auto* quit = dynamic_cast<SystemPopup*>(topPopup());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->getKind(), POPUP_EXIT);
    // The quit prompt uses the higher layer, POPUP_TOP_Z, while the connection prompts use
    // POPUP_Z.
    EXPECT_EQ(quit->getLocalZOrder(), GameManager::POPUP_TOP_Z);
    // Still entering: the back key waits.
    gm->backButtonHandler();
    // The second press must neither close the prompt nor be saved up; after the entry a new press
    // is needed.
    EXPECT_FALSE(quit->isClosing());
    runner->stepSeconds(0.55f);
    gm->backButtonHandler();
    EXPECT_TRUE(quit->isClosing());
    // The tag is removed when the closing starts, not when the popup has left the scene.
    EXPECT_TRUE(gm->getPopupTags().empty());
}

// Adds nothing of its own; it gives the notices a suite name while reusing show, at and topPopup.
class NoticePopupTest : public SystemPopupTest {};

// Both payment notices share the frame, panel, title and message layout; only the character's size
// and place differ.
TEST_F(NoticePopupTest, PaymentNoticesLayOutTheirCharacter) {
    struct Case {
        int kind;
        const char* title;
        const char* message;
        engine::Size size;
        engine::Vec2 at;
    };
    for (const Case& c : {Case{POPUP_PAYMENT_SUCCESS,
                               "Thank You!",
                               "Your items have arrived.",
                               {208.f, 159.f},
                               {-174.f, -17.f}},
                          Case{POPUP_PAYMENT_FAIL,
                               "Payment Failed",
                               "The purchase did not go through.",
                               {172.f, 158.f},
                               {-175.f, -18.f}}}) {
        SCOPED_TRACE(c.kind);
        auto popup = NoticePopup::create(c.kind, "", nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getTitle()->getText(), c.title);
        expectNear(at(popup->getTitle()), {0.f, 135.f});
        EXPECT_EQ(popup->getMessage()->getText(), c.message);
        expectNear(at(popup->getMessage()), {90.f, -40.f});
        EXPECT_EQ(popup->getMessage()->getContentSize(), engine::Size(320.f, 250.f));
        engine::Node* face = popup->getContentByTag(NoticePopup::TAG_CHARACTER);
        ASSERT_NE(face, nullptr);
        // at is the fixture's helper, while c.at is the expected position from the table.
        expectNear(at(face), c.at);
        EXPECT_NEAR(face->getContentSize().width * face->getScaleX(), c.size.width, 1e-3f);
        EXPECT_NEAR(face->getContentSize().height * face->getScaleY(), c.size.height, 1e-3f);
        expectNear(at(popup->getContentByTag(NoticePopup::TAG_SHADOW)), {-178.f, -139.f});
        expectNear(at(popup->getContentByTag(NoticePopup::TAG_FRAME)), {0.f, -6.f});
        EXPECT_EQ(popup->getContentByTag(NoticePopup::TAG_FRAME)->getContentSize(),
                  engine::Size(637.f, 368.f));
        expectNear(at(popup->getContentByTag(NoticePopup::TAG_PANEL)), {0.f, -34.f});
        // These two kinds have no close button because a timer closes them, as the next test
        // shows.
        EXPECT_EQ(popup->getCloseButton(), nullptr);
    }
}

TEST_F(NoticePopupTest, ANoticeWithoutACloseActionClosesAfterTwoAndAHalfSeconds) {
    int calls = 0;
    auto popup = NoticePopup::create(POPUP_PAYMENT_SUCCESS, "", [&](Result) { ++calls; });
    GameManager::getInstance()->showPopup(popup, false);
    // Kept aside because the last check looks the popup up by tag after it has left the scene.
    const int tag = popup->getTag();
    // The two steps stand on either side of the limit: 2.45 seconds is just short of 2.5, and 0.1
    // more makes 2.55, just past it.
    runner->stepSeconds(2.45f);
    EXPECT_FALSE(popup->isClosing());
    runner->stepSeconds(0.1f);
    EXPECT_TRUE(popup->isClosing());
    runner->stepSeconds(0.2f);
    // By 2.75 seconds the popup has left the scene, and its callback has run exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildByTag(tag), nullptr);
}

TEST_F(NoticePopupTest, TheCloseActionRunsOnceWhenTheNoticeGoes) {
    int actions = 0;
    auto popup = NoticePopup::create(POPUP_PAYMENT_FAIL, "", nullptr);
    // The close action is separate from the callback given to create, which is null here.
    popup->setCloseAction([&] { ++actions; });
    GameManager::getInstance()->showPopup(popup, false);
    runner->stepSeconds(2.6f);
    EXPECT_EQ(actions, 1);
    // Calls the timer's handler again by hand, as a late timer would. The local reference still
    // holds the popup, so the call is valid, and the action must not run a second time.
    popup->onTimerClose();
    EXPECT_EQ(actions, 1);
}

TEST_F(NoticePopupTest, OtherKindsWaitForTheirCloseButton) {
    int actions = 0;
    // Kind 5 is neither payment notice, so it shows the text it is given and gets a close button
    // in place of the timer.
    NoticePopup* popup = show(NoticePopup::create(5, "Something happened.", nullptr));
    popup->setCloseAction([&] { ++actions; });
    ASSERT_NE(popup->getCloseButton(), nullptr);
    expectNear(at(popup->getCloseButton()), {297.f, 158.f});
    EXPECT_EQ(popup->getMessage()->getText(), "Something happened.");
    // Three seconds is past the 2.5 at which a payment notice would have closed.
    runner->stepSeconds(3.f);
    EXPECT_FALSE(popup->isClosing());
    // The tap lands at (777, 478), the close button's place from the centre. The action has run by
    // the time the tap returns, without waiting for the popup to leave.
    runner->tap({480.f + 297.f, 320.f + 158.f});
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(actions, 1);
}

}  // namespace
