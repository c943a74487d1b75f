// The overlay's steps as a player meets them: what a touch does inside and outside the
// holes, how each step ends, and what the end does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "game/tutorial/TutorialFixture.h"
#include "net/NetworkHandler.h"
#include "net/NetworkRequest.h"
#include "tutorial/GameTutorial.h"
#include "ui/SpriteButton.h"

namespace {

class GameTutorialTest : public TutorialTest {
  protected:
    // Sees a request only while it is in the handler's queue, so a test must reset the handler
    // beforehand and ask right after the tap.
    bool episodeRequested() const {
        for (const auto& request : NetworkHandler::getInstance()->getQueue()) {
            if (request->getCommand() == "getUserEpisode") {
                return true;
            }
        }
        return false;
    }
};

TEST(GameTutorialGeometryTest, TheStageStepsPointWhereTheStageLaysOutItsPanels) {
    struct Case {
        int w, h;
        int d;
        float g;
        int e, top;
        float k;
    };
    // In each row top is the height less e: 640 - 35 = 605, 640 - 52 = 588 and 600 - 35 = 565. k
    // does not simply follow g: the 960 row expects 148.5, while 165 * 0.86 would be 141.9.
    const Case cases[] = {
        {1136, 640, 500, 1.f, 35, 605, 165.f},
        {960, 640, 430, 0.86f, 52, 588, 148.5f},
        {1050, 600, 460, 0.92f, 35, 565, 165.f * 0.92f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const GameTutorial::StageGeometry geo = GameTutorial::stageGeometry(c.w, c.h);
        EXPECT_EQ(geo.d, c.d);
        // Compared with a small rounding tolerance, since values such as 165 * 0.92 need not come
        // out bit for bit the same.
        EXPECT_FLOAT_EQ(geo.g, c.g);
        EXPECT_EQ(geo.e, c.e);
        EXPECT_EQ(geo.top, c.top);
        EXPECT_FLOAT_EQ(geo.k, c.k);
    }
}

TEST_F(GameTutorialTest, AnEmptyStepListMakesNoOverlay) {
    // The fixture's show() depends on this null to return before it puts anything on the scene.
    EXPECT_EQ(GameTutorial::create({}, 0), nullptr);
}

TEST_F(GameTutorialTest, TextsAreFilledInOrderAndExtraPlacesStayAsWritten) {
    EXPECT_EQ(BaseTutorial::fillText("tutorial_msg_landmark", {11, 15}),
              "Get 3 stars on stages 11 to 15 to open this landmark.");
    // With one number for two places, the first %s becomes 11 and the second stays in the text.
    EXPECT_EQ(BaseTutorial::fillText("tutorial_msg_landmark", {11}),
              "Get 3 stars on stages 11 to %s to open this landmark.");
    // This text has no %s, so both numbers are ignored.
    EXPECT_EQ(BaseTutorial::fillText("tutorial_msg_001", {1, 2}),
              "Welcome! Tap the first stage to start your trip.");
}

TEST_F(GameTutorialTest, TheFirstStagesHoleLetsTheTouchThroughAndEndsTheTutorial) {
    GameTutorial* t = show({1}, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isTouchEnabled());
    EXPECT_EQ(t->getArrowLayer()->getChildrenCount(), 1u);
    // The dark part: nothing reaches the map and the tutorial stays.
    tapAt({40.f, 600.f});
    // The overlay swallows a touch outside its hole, so the counting layer beneath it sees
    // nothing.
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_NE(overlay(), nullptr);
    // One touch does two things here: it goes on to the map below and it ends the tutorial, with a
    // single close event.
    tapAt(holeOfStage(1));
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GameTutorialTest, OnTheStageScreenOnlyTheBoxButtonsDoAnythingAndOkLeadsToTheHint) {
    // The size is set before the overlay is created and matches the first row of the geometry
    // test, so e is 35 and the top row lies near y = 605.
    setScreen(1136.f, 640.f);
    GameTutorial* t = show({3, 4}, 0);
    ASSERT_NE(t, nullptr);
    // Unlike the first stage's step, this one keeps even the touches made inside its holes.
    EXPECT_FALSE(t->isPassThrough());
    EXPECT_EQ(t->getMessageLayer()->getChildrenCount(), 4u);
    // Inside the holes (the pictures' row, the stars, the ranking) and on the dark part.
    for (engine::Vec2 at : {engine::Vec2{568.f, 610.f}, engine::Vec2{928.f, 610.f},
                            engine::Vec2{400.f, 35.f}, engine::Vec2{30.f, 300.f}}) {
        tapAt(at);
    }
    // Three of the four points lie in holes and the last on the dark part; none may reach the game
    // or move the guide on from step 3.
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(t->getStep(), 3);
    ASSERT_NE(boxButton(), nullptr);
    tapNode(boxButton());
    EXPECT_EQ(t->getStep(), 4);
    // Step 4 was the last one waiting, yet the overlay has to stay until its own button is
    // pressed.
    EXPECT_TRUE(t->getQueue().empty());
    EXPECT_EQ(closes, 0);
    // The hint item's hole swallows too.
    tapAt({568.f + 500.f - 120.f, 34.f});
    // The touch was at x = 568 + 500 - 120 = 948: half the screen's width plus the geometry's d,
    // less 120.
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(t->getStep(), 4);
    wait(0.2f);
    ASSERT_NE(boxButton(), nullptr);
    EXPECT_EQ(boxButton()->getTextBox()->getText(), "Go!");
    tapNode(boxButton());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(GameTutorialTest, APopupOpenedOverTheGuideGetsItsTouchesAndOneUnderItDoesNot) {
    // A popup that counts the touches it is given.
    int popupTouches = 0;
    // Each popup made here adds to the same counter, so the expected totals below run on across
    // both halves of the test.
    auto popup = [&popupTouches] {
        auto node = engine::Node::create();
        auto listener = engine::EventListenerTouchOneByOne::create();
        // A touch taken by the popup goes no further, so it can never be counted both here and in
        // touchesBelow.
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [&popupTouches](engine::Touch*, engine::Event*) {
            ++popupTouches;
            return true;
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    };
    auto close = [](engine::Node* node) {
        // The event carries a pointer to this local, which is valid only during the dispatch. It
        // is sent before the node is removed.
        int tag = node->getTag();
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            EVENT_CLOSE_POPUP, &tag);
        node->removeFromParent();
    };
    GameManager* gm = GameManager::getInstance();
    // Opened over the stage guide: the guide stands aside until it closes.
    GameTutorial* t = show({3, 4}, 0);
    ASSERT_NE(t, nullptr);
    auto prompt = popup();
    gm->showPopup(prompt, false);
    wait(0.05f);
    EXPECT_FALSE(t->isVisible());
    // This point is on the guide's dark part. While the guide is hidden the popup gets the touch;
    // after the popup closes, the same touch is swallowed by the guide and neither counter moves.
    tapAt({30.f, 300.f});
    EXPECT_EQ(popupTouches, 1);
    close(prompt);
    wait(0.05f);
    EXPECT_TRUE(t->isVisible());
    tapAt({30.f, 300.f});
    EXPECT_EQ(popupTouches, 1);
    EXPECT_EQ(touchesBelow, 0);
    // Removes the first guide, so that the second half can test the opposite order: popup first,
    // guide after.
    gm->removeTutorial();
    // The popup the guide was opened over (the passport) stays under it.
    auto passport = popup();
    gm->showPopup(passport, false);
    t = show({8}, 1);
    ASSERT_NE(t, nullptr);
    wait(0.05f);
    EXPECT_TRUE(t->isVisible());
    tapAt({30.f, 300.f});
    // Still 1 from the first half, because the guide lies above the passport and takes the touch.
    EXPECT_EQ(popupTouches, 1);
}

TEST_F(GameTutorialTest, TheClearedCityStepLoadsTheEpisodeOnlyFromItsGoButton) {
    struct Case {
        const char* name;
        int param;
        bool byButton;
        bool loads;
    };
    // The parameter is the episode to load. With 0 the button still closes the guide but sends no
    // request.
    const Case cases[] = {
        {"go with an episode", 2, true, true},
        {"go without one", 0, true, false},
        {"touch on the passport", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The episode loading of the case before waits behind its progress overlay.
        GameManager::getInstance()->hideProgress();
        // A getUserEpisode request left over from the row before would make episodeRequested()
        // true for this one.
        NetworkHandler::getInstance()->reset();
        closes = touchesBelow = 0;
        ASSERT_NE(show({8}, c.param), nullptr);
        if (c.byButton) {
            ASSERT_NE(boxButton(), nullptr);
            tapNode(boxButton());
        } else {
            tapAt({480.f + 162.f, 320.f});
            // The touch at x = 480 + 162 = 642 falls in the hole: it reaches the layer below and
            // closes the guide, but loads nothing even though the parameter is 2.
            EXPECT_EQ(touchesBelow, 1);
        }
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_EQ(episodeRequested(), c.loads);
        wait(0.2f);
    }
}

TEST_F(GameTutorialTest, AClosedLandmarkShowsItsUnfinishedStagesAndEndsByItselfAfterTwoSeconds) {
    struct Case {
        const char* name;
        int stage13Stars;
        bool holeAt13;
    };
    // Landmark 3 follows stages 11..15.
    const Case cases[] = {{"one stage short of three stars", 2, true},
                          {"every stage at three stars", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stages;
        // Builds the list of stages 11 to 15 with three stars each, except stage 13, which gets
        // the row's value. The first row gives 3, 3, 2, 3, 3.
        for (int s = 11; s <= 15; ++s) {
            stages += (s > 11 ? "," : "") + std::string(R"({"stage":)") + std::to_string(s) +
                      R"(,"star":)" + std::to_string(s == 13 ? c.stage13Stars : 3) + "}";
        }
        // The profile has to be in place before show(), as the holes depend on the stars it holds.
        setProfile(R"({"useridx":"me","name":"Me","stage":15,"episodes":[{"episode":1}],)"
                   R"("stages":[)" +
                   stages + "]}");
        closes = touchesBelow = 0;
        GameTutorial* t = show({6}, 3);
        ASSERT_NE(t, nullptr);
        // There is no callback and no button to press, so only the timer can end this step.
        EXPECT_FALSE(t->hasCallback());
        EXPECT_EQ(t->getMessageLayer()->getChildrenCount(), 1u);
        tapAt(holeOfStage(11));
        tapAt(holeOfStage(13));
        // Stage 11 has three stars in both rows and so never has a hole. Only the touch on stage
        // 13 can pass, and only when it has two stars; even then the guide stays open.
        EXPECT_EQ(touchesBelow, c.holeAt13 ? 1 : 0);
        EXPECT_EQ(closes, 0);
        // The two waits bracket the two seconds: the guide is still there at 1.8 and gone by 2.2.
        wait(1.8f);
        EXPECT_NE(overlay(), nullptr);
        wait(0.4f);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(overlay(), nullptr);
    }
}

TEST_F(GameTutorialTest, ALandmarkStepWithoutALandmarkEndsOnceShown) {
    // Parameter 0 names no landmark, so there are no stages to show and the step closes without
    // waiting the two seconds.
    ASSERT_NE(show({6}, 0), nullptr);
    wait(0.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(GameTutorialTest, TheLandmarkCheckEndsByItsButtonOrATouchInAHole) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        closes = touchesBelow = 0;
        ASSERT_NE(show({7}, 0), nullptr);
        if (byButton) {
            ASSERT_NE(boxButton(), nullptr);
            tapNode(boxButton());
        } else {
            tapAt(holeOfStage(4));
        }
        EXPECT_EQ(closes, 1);
        // The button's touch is used up by the overlay, while a touch in the hole also reaches the
        // map. Both send one close event.
        EXPECT_EQ(touchesBelow, byButton ? 0 : 1);
        EXPECT_EQ(overlay(), nullptr);
        wait(0.2f);
    }
}

}  // namespace
