// The back key and the lost-connection popups of GameManager.

#include <gtest/gtest.h>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/net/NetTest.h"
#include "net/NetworkHandler.h"
#include "net/SessionPopups.h"
#include "stage/StageMain.h"

namespace {

// Wires GameManager's popup hooks to recorders, so that a test presses the key through
// backButtonHandler and then reads which popups were opened, which were asked to close and which
// pause events were raised.
class BackKeyTest : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        gm = GameManager::getInstance();
        SessionPopups& popups = gm->getSessionPopups();
        // Returns whether the popup agreed to close. An agreeing popup is only noted in `closed`;
        // a refusing one leaves no trace there.
        popups.wireSystemPopup(popupRecorder(), [this](engine::Node* n) {
            if (!closable) {
                return false;
            }
            closed.push_back(n);
            return true;
        });
        // The first function makes the pause popup and the second recognises it. That recognition
        // lets the key raise EVENT_RESUME for this popup and for no other.
        popups.wirePausePopup(
            [this]() -> engine::RefPtr<engine::Node> {
                pausePopup = engine::Node::create();
                return pausePopup;
            },
            [this](engine::Node* n) { return n == pausePopup.get(); });
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        for (const char* name : {EVENT_PAUSE, EVENT_RESUME}) {
            events->addCustomEventListener(
                name, [this, name](engine::EventCustom*) { raised.push_back(name); });
        }
    }
    engine::Node* currentChild(int tag) { return gm->getCurrentScene()->getChildByTag(tag); }
    void onStage(int mode) {
        gm->changeScene(SCENE_STAGE, 1, 1);
        // Written after the scene change, so the mode under test holds whatever the change left
        // there.
        StageMain::m_GameMode = mode;
    }

    GameManager* gm = nullptr;
    engine::RefPtr<engine::Node> pausePopup;
    bool closable = true;
    std::vector<engine::Node*> closed;
    std::vector<std::string> raised;
};

TEST_F(BackKeyTest, QueuedRequestMakesTheKeyDoNothingEvenWithAPopupOpen) {
    auto popup = engine::Node::create();
    gm->showPopup(popup, false);
    // Puts a request in the queue. While it waits, the key neither asks the open popup to close
    // nor offers to quit.
    gm->onLoadUserInfo();
    gm->backButtonHandler();
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(systemPopups.empty());

    // With the queue emptied the same key closes the same popup, which shows that the request
    // alone had blocked it.
    NetworkHandler::getInstance()->reset();
    gm->backButtonHandler();
    EXPECT_EQ(closed, std::vector<engine::Node*>{popup.get()});
}

TEST_F(BackKeyTest, TopPopupClosesAndThePausePopupAlsoResumes) {
    onStage(StageMain::GAME_MODE_PLAY);
    // No popup is open and the mode is play, so this press opens the pause popup and raises
    // EVENT_PAUSE. The next press finds that popup on top and closes it.
    gm->backButtonHandler();
    ASSERT_NE(pausePopup, nullptr);
    EXPECT_EQ(raised, std::vector<std::string>{EVENT_PAUSE});
    EXPECT_EQ(pausePopup->getLocalZOrder(), GameManager::POPUP_Z);
    // The last entry of the popup tags is the newest popup, and its tag finds the node in the
    // current scene.
    EXPECT_EQ(currentChild(gm->getPopupTags().back()), pausePopup.get());

    gm->backButtonHandler();
    EXPECT_EQ(closed, std::vector<engine::Node*>{pausePopup.get()});
    EXPECT_EQ(raised, (std::vector<std::string>{EVENT_PAUSE, EVENT_RESUME}));

    // Another popup on top: only it is asked, and no "resume" follows.
    auto other = engine::Node::create();
    gm->showPopup(other, false);
    gm->backButtonHandler();
    EXPECT_EQ(closed.back(), other.get());
    EXPECT_EQ(raised.size(), 2u);

    // One that is still opening stays, and nothing else happens.
    closable = false;
    // Emptied so that the check below sees this press alone.
    closed.clear();
    gm->backButtonHandler();
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(systemPopups.empty());
}

TEST_F(BackKeyTest, OutsideTheStageTheKeyOffersToQuit) {
    for (SceneType type : {SCENE_LOGIN, SCENE_EPISODE}) {
        // The check compares the whole list with a single exit prompt, so the prompt of the
        // previous scene must not remain in it.
        systemPopups.clear();
        gm->changeScene(type, 1, 1);
        gm->backButtonHandler();
        ASSERT_EQ(systemPopups, std::vector<int>{SessionPopups::POPUP_EXIT});
        engine::Node* prompt = currentChild(gm->getPopupTags().back());
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getLocalZOrder(), GameManager::POPUP_TOP_Z);
    }
}

TEST_F(BackKeyTest, OnTheStageTheKeyFollowsThePlayMode) {
    struct Case {
        int mode;
        bool landmark;
        SceneType scene;
        bool reloads;
        std::vector<std::string> raised;
    };
    // Only the ended mode reacts. After a landmark it leads to SCENE_LOGIN with nothing queued;
    // after a normal stage the scene stays and a getUserInfoAll request is queued. Idle, pause and
    // lock ignore the key, and no case raises a pause or resume event.
    const std::vector<Case> cases = {
        {StageMain::GAME_MODE_END, true, SCENE_LOGIN, false, {}},
        {StageMain::GAME_MODE_END, false, SCENE_STAGE, true, {}},
        {StageMain::GAME_MODE_IDLE, false, SCENE_STAGE, false, {}},
        {StageMain::GAME_MODE_PAUSE, false, SCENE_STAGE, false, {}},
        {StageMain::GAME_MODE_LOCK, false, SCENE_STAGE, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        raised.clear();
        // Parsed anew for each case, because the completion handler takes the document by
        // non-const reference and may change it.
        rapidjson::Document started;
        started.Parse(R"({"packet_status":0,"playidx":"p"})");
        gm->stageLoading(1, c.landmark);
        // stageLoading queues the start request. It has to be dropped before the key is pressed,
        // since a waiting request would make the key do nothing, and the answer is handed over
        // directly instead.
        NetworkHandler::getInstance()->reset();
        gm->onStageLoadCompleted(true, started);
        StageMain::m_GameMode = c.mode;

        gm->backButtonHandler();
        EXPECT_EQ(gm->getCurrentSceneType(), c.scene);
        const auto& queue = NetworkHandler::getInstance()->getQueue();
        EXPECT_EQ(queue.size(), c.reloads ? 1u : 0u);
        // EXPECT does not stop the test, so the emptiness check keeps queue[0] from reading past
        // an empty queue.
        if (c.reloads && !queue.empty()) {
            EXPECT_EQ(queue[0]->getCommand(), "getUserInfoAll");
        }
        EXPECT_EQ(raised, c.raised);
        EXPECT_TRUE(systemPopups.empty());
        EXPECT_EQ(pausePopup, nullptr);
        // Drops the reload request of the ended stage, so the next case starts with an empty
        // queue.
        NetworkHandler::getInstance()->reset();
    }
}

TEST_F(BackKeyTest, LostConnectionEventsOpenTheirSystemPopups) {
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->dispatchCustomEvent(EVENT_LOST_CONNECT);
    events->dispatchCustomEvent(EVENT_LOST_CONNECT_RETRY);
    EXPECT_EQ(systemPopups, (std::vector<int>{SessionPopups::POPUP_LOST_CONNECT,
                                              SessionPopups::POPUP_LOST_INTERNET}));
    ASSERT_EQ(gm->getPopupTags().size(), 2u);
    // Both popups stay open together, each under its own tag, at POPUP_Z and not at the
    // POPUP_TOP_Z of the exit prompt.
    for (int tag : gm->getPopupTags()) {
        ASSERT_NE(currentChild(tag), nullptr);
        EXPECT_EQ(currentChild(tag)->getLocalZOrder(), GameManager::POPUP_Z);
    }
    // Without the system popup nothing is shown, and nothing breaks.
    gm->getSessionPopups() = SessionPopups();
    // The hooks were just replaced by a default SessionPopups, so the count must stay at the two
    // popups opened before.
    events->dispatchCustomEvent(EVENT_LOST_CONNECT);
    EXPECT_EQ(gm->getPopupTags().size(), 2u);
}

}  // namespace
