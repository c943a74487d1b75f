// The landmark clock and the hint item, played with real touches.

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/ItemUseRecord.h"
#include "data/UserInfo.h"
#include "engine/scene/Director.h"
#include "game/stage/StageFixture.h"
#include "net/NetworkHandler.h"
#include "stage/GamePanel.h"
#include "stage/IngameItem.h"
#include "stage/IngameItemCount.h"
#include "stage/IngameItemPanel.h"
#include "stage/ScreenItem.h"
#include "stage/ScreenMain.h"
#include "stage/StageMain.h"
#include "stage/TimePanel.h"
#include "ui/SpriteButton.h"

namespace {

// Adjacent literals are joined into one JSON text. The ids "a" to "e" match the picture names
// written to the sheet in SetUp, and the objects stand 100 apart so that a touch meets only one.
constexpr char kLandmark[] =
    R"({"step1_definition":[{"id":"a","x":30,"y":30},{"id":"b","x":130,"y":30},)"
    R"({"id":"c","x":230,"y":30},{"id":"d","x":330,"y":30},{"id":"e","x":430,"y":30}],)"
    R"("en":"Clock Tower"})";

// Each test begins with the landmark stage already running on a full 60-second clock.
class LandmarkClockTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        writeSheet(2, true, {"0002/a.png", "0002/b.png", "0002/c.png", "0002/d.png", "0002/e.png"});
        startStage(2, kLandmark, true);
    }
    TimePanel* clockPanel() const { return stage()->getGamePanel()->getTimePanel(); }
};

// Follows one clock from full to empty. The counters are pointers that keep counting, so they are
// set up before the first touch and read again later.
TEST_F(LandmarkClockTest, WarnsEverySecondUnderFifteenAndMissesCostFiveSecondsWithoutALock) {
    ASSERT_NE(clockPanel(), nullptr);
    EXPECT_EQ(stage()->getGamePanel()->getStepPanel(), nullptr);
    int* warnings = count(EVENT_UPDATE_TIME_EFFECT);
    int* outs = count(EVENT_OUT_OF_TIME);
    // A spot on the right picture far from all five objects, so every tap there is a miss.
    const engine::Vec2 empty = screen(true)->convertToWorldSpace({250.f, -400.f});
    for (int i = 0; i < 3; ++i) {
        tap(empty);
    }
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    // Three misses in a row each count: 60 - 3 * 5 = 45. The tolerance covers the frames that the
    // taps themselves take.
    EXPECT_NEAR(clockPanel()->getRemaining(), 45.f, 0.2f);
    ASSERT_TRUE(runUntil([&] { return clockPanel()->getRemaining() < 14.5f; }, 40.f));
    EXPECT_EQ(*warnings, 1);  // second 14
    find("a");
    runner->stepSeconds(5.f);
    // From about 14.5 to 9.5 seconds the clock enters seconds 13, 12, 11, 10 and 9: five more
    // warnings after the first. Finding an object neither stops the clock nor adds time.
    EXPECT_EQ(*warnings, 6);
    EXPECT_EQ(*outs, 0);
    // A miss with under five seconds left runs the clock out on the next tick.
    ASSERT_TRUE(runUntil([&] { return clockPanel()->getRemaining() < 4.f; }, 10.f));
    tap(empty);
    // Under four seconds less the five-second penalty would be negative, so the clock is held at
    // zero. The event itself comes only with the next tick.
    EXPECT_EQ(clockPanel()->getFraction(), 0.f);  // never below empty
    runner->stepSeconds(0.1f);
    EXPECT_EQ(*outs, 1);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PAUSE);
    EXPECT_FALSE(clockPanel()->isTicking());
    // Half a second later the time-over popup offers one more chance.
    runner->stepSeconds(0.6f);
    EXPECT_EQ(GameManager::getInstance()->getPopupTags().size(), 1u);
}

// Calls the popup's callback directly with an accepting result instead of tapping through the
// popup.
TEST_F(LandmarkClockTest, OneMoreChanceRestartsAFullClockAndIsReported) {
    ASSERT_TRUE(runUntil([] { return StageMain::m_GameMode == StageMain::GAME_MODE_PAUSE; }, 62.f));
    // Empties the queue, so the item use is the only request left to compare.
    NetworkHandler::getInstance()->reset();
    Result more;
    more.value = 2;
    more.flag = true;
    stage()->onOutofPopUpCallback(more);
    ASSERT_EQ(queued(), (std::vector<std::string>{"stage/postStageUseItem"}));
    const auto& params = NetworkHandler::getInstance()->getQueue()[0]->getParams();
    EXPECT_STREQ(params["playidx"].GetString(), "41");
    EXPECT_STREQ(params["item"].GetString(), "10");
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    runner->stepSeconds(0.1f);
    EXPECT_TRUE(clockPanel()->isTicking());
    // A full 60 seconds less the 0.1 just stepped, not the remains of the old clock.
    EXPECT_NEAR(clockPanel()->getRemaining(), 59.9f, 0.1f);
    EXPECT_GT(clockPanel()->getFraction(), 0.99f);
}

TEST_F(LandmarkClockTest, ACompletedLandmarkNeverRunsOutOfTime) {
    int* outs = count(EVENT_OUT_OF_TIME);
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        find(id);
    }
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_END);
    // Longer than the whole 60-second clock, so a clock still running would have raised the event.
    runner->stepSeconds(62.f);
    EXPECT_EQ(*outs, 0);
    // The cleared landmark is announced by its own popup, not the retry popup (a prompt about
    // the missing server may stand over it here).
    bool announced = false;
    // Several popups can be up at once, so one match among them is enough.
    for (int tag : GameManager::getInstance()->getPopupTags()) {
        engine::Node* popup =
            engine::Director::getInstance()->getRunningScene()->getChildByTag(tag);
        announced = announced || (popup && popup->getClassName() == "LandMarkAchieved");
    }
    EXPECT_TRUE(announced);
}

class HintItemTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        writeSheet(1, false, rowFrames(1));
        writeSheet(7, false, rowFrames(1));
    }
    IngameItem* item() const { return stage()->getGamePanel()->getItemPanel()->getItem(); }
    // Counts the markers on one picture that carry a hint; a hint has to show on the left and the
    // right alike.
    int hinted(bool right) const {
        int n = 0;
        for (const auto& m : screen(right)->getMarkers()) {
            n += m->getHintNode() ? 1 : 0;
        }
        return n;
    }
};

// The count drops from 3 to 2 at the tap, while the request is still waiting in the queue. The
// server's later answer has the last word.
TEST_F(HintItemTest, AHintIsTakenAtOnceShownOnBothPicturesAndCoolsDown) {
    startStage(7, rowDefinition(1));
    EXPECT_FALSE(item()->isFree());
    tapNode(item()->getButton());
    EXPECT_EQ(hinted(false), 1);
    EXPECT_EQ(hinted(true), 1);
    EXPECT_EQ(UserInfo::getInstance()->getHint(), 2);
    EXPECT_EQ(item()->getBadge()->getCount(), 2);
    ASSERT_EQ(queued(), (std::vector<std::string>{"stage/postStageUseItem"}));
    const auto& params = NetworkHandler::getInstance()->getQueue()[0]->getParams();
    EXPECT_STREQ(params["item"].GetString(), "4");
    EXPECT_STREQ(params["order"].GetString(), "1");
    EXPECT_TRUE(item()->getButton()->isCoolingDown());
    runner->stepSeconds(0.5f);
    tapNode(item()->getButton());  // cooling down: nothing
    EXPECT_EQ(queued().size(), 1u);
    // About 2.2 seconds after the first tap the button is free again.
    runner->stepSeconds(1.7f);
    EXPECT_FALSE(item()->getButton()->isCoolingDown());

    // The server's answer sets the count it booked: a refusal gives the hint back.
    rapidjson::Document refused;
    refused.Parse(R"({"packet_status":200,"hint":3})");
    // The badge follows the profile without a call to the item: the answer's 3 replaces the 2 that
    // was booked locally.
    UserInfo::getInstance()->setUserItem(refused);
    EXPECT_EQ(item()->getBadge()->getCount(), 3);
}

// Tries both ways in, the event and a direct call of the handler. With every object found, neither
// may send a request or take one of the 3 hints.
TEST_F(HintItemTest, NothingLeftToFindSendsNothing) {
    startStage(7, rowDefinition(1));
    findAllInStep();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_ITEM_USE,
                                                                               nullptr);
    ItemUseRecord record{"4", "0", false};
    stage()->onItemUseHandler(record);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(UserInfo::getInstance()->getHint(), 3);
}

// In stage 1 a hint is shown but costs nothing: no request goes out and the count stays at 3.
TEST_F(HintItemTest, TheFirstStageHintIsFreeAndWithoutHintsTheBadgeAsksToBuy) {
    startStage(1, rowDefinition(1));
    EXPECT_TRUE(item()->isFree());
    tapNode(item()->getButton());
    EXPECT_EQ(hinted(true), 1);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(UserInfo::getInstance()->getHint(), 3);

    // Set before the stage starts, so the item panel is built with no hints and its badge carries
    // the plus.
    UserInfo::getInstance()->setHint(0);
    setOpponents("[]");
    startStage(7, rowDefinition(1));
    EXPECT_NE(item()->getBadge()->getChildren().back()->getChildByName("plus"), nullptr);
    tapNode(item()->getButton());
    // The tap shows no hint and sends no item request once the count is zero.
    EXPECT_EQ(hinted(true), 0);
    EXPECT_TRUE(queued().empty());
}

}  // namespace
