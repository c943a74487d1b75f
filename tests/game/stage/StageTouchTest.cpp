// Touches on the two pictures: finds on drawn pixels, misses everywhere else, the lock-out.

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "game/stage/StageFixture.h"
#include "stage/GamePanel.h"
#include "stage/HitDetectHelper.h"
#include "stage/RankPanel.h"
#include "stage/ScreenItem.h"
#include "stage/ScreenMain.h"
#include "stage/StageMain.h"
#include "stage/UserRankItem.h"

namespace {

// Runs every touch test but the overlap one on stage 7 with five differences, s1_0 to s1_4.
class StageTouchTest : public StageTest {
  protected:
    // The base set-up goes first; the sheet must exist before a test calls startStage(7, ...).
    void SetUp() override {
        StageTest::SetUp();
        writeSheet(7, false, rowFrames(5));
    }
    // Asks the manager anew on each call, so a test that starts several stages doesn't hold on to
    // an old pointer.
    StageInfo* info() const { return GameManager::getInstance()->getStageInfo(); }
};

// Finds four of the five differences and leaves s1_4, so that what remains on both pictures can be
// checked.
TEST_F(StageTouchTest, EveryDifferenceIsFoundOnEitherPictureThroughEachPixelTest) {
    for (auto method :
         {HitDetectHelper::PixelMethod::CPU_PROBE, HitDetectHelper::PixelMethod::RENDER_READ}) {
        SCOPED_TRACE(static_cast<int>(method));
        // The pixel method is set on the class and outlives a stage, which is why each round puts
        // CPU_PROBE back at its end.
        HitDetectHelper::setPixelMethod(method);
        setOpponents("[]");
        startStage(7, rowDefinition(5));
        int* finds = count(EVENT_SPOT_IT);
        int* misses = count(EVENT_SPOT_MISS);
        // The flag alternates the picture: s1_0 and s1_2 pass true, s1_1 and s1_3 pass false.
        for (int k = 0; k < 4; ++k) {
            find("s1_" + std::to_string(k), k % 2 == 0);
        }
        EXPECT_EQ(*finds, 4);
        EXPECT_EQ(*misses, 0);
        EXPECT_EQ(info()->getFindCount(), 4);
        EXPECT_EQ(info()->getItemLeftCount(), 1);
        // Each difference was tapped on one picture only, yet both must be down to one hit sprite
        // and one marker: a find clears its twin too.
        for (bool right : {false, true}) {
            EXPECT_EQ(screen(right)->getHitLayer()->getChildrenCount(), 1u);
            ASSERT_EQ(screen(right)->getMarkers().size(), 1u);
            EXPECT_EQ(screen(right)->getMarkers()[0]->getId(), "s1_4");
        }
        const auto& rows = stage()->getGamePanel()->getRankPanel()->getRows();
        EXPECT_EQ(rows.front()->getInfo()->point, 4);
        HitDetectHelper::setPixelMethod(HitDetectHelper::PixelMethod::CPU_PROBE);
    }
}

TEST_F(StageTouchTest, MarginsFoundSpotsAndTheBackgroundMissButOutsideThePicturesNothing) {
    startStage(7, rowDefinition(5));
    int* finds = count(EVENT_SPOT_IT);
    int* misses = count(EVENT_SPOT_MISS);
    // Taken before the find, so that the second tap lands on exactly the same point.
    const engine::Vec2 spot = patchPoint(false, "s1_2");
    tap(patchPoint(true, "s1_1", false));  // a transparent corner of the patch
    EXPECT_EQ(*misses, 1);
    // Misses close together lock the pictures, and later taps would then not count. Five seconds
    // between taps keeps the mode at PLAY.
    clock += 5;
    tap(spot);
    EXPECT_EQ(*finds, 1);
    clock += 5;
    tap(spot);  // found already: its hit sprite is gone
    EXPECT_EQ(*finds, 1);
    EXPECT_EQ(*misses, 2);
    clock += 5;
    tap(screen(true)->convertToWorldSpace({480.f, -20.f}));  // picture, no patch
    EXPECT_EQ(*misses, 3);
    // Five units left of the right picture's edge, in the gap beside it. This tap and the one near
    // the window corner leave the miss count at 3.
    const engine::Vec2 between = screen(true)->convertToWorldSpace({-5.f, -250.f});
    tap(between);
    tap({2.f, 2.f});
    EXPECT_EQ(*misses, 3);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    // The found difference shows its ring on both pictures; the right patch fades away.
    runner->stepSeconds(0.5f);
    for (bool right : {false, true}) {
        EXPECT_EQ(screen(right)->getHitLayer()->getChildByName("s1_2"), nullptr);
    }
}

TEST_F(StageTouchTest, OverlappingPatchesGoToTheOneListedFirst) {
    writeSheet(8, false, {"01/under.png", "01/over.png", "01/c.png", "01/d.png", "01/e.png"});
    startStage(8, R"({"step1_definition":[{"id":"under","x":100,"y":100},)"
                  R"({"id":"over","x":120,"y":100},{"id":"c","x":300,"y":300},)"
                  R"({"id":"d","x":400,"y":300},{"id":"e","x":300,"y":400}]})");
    // Ids are collected in order, since a plain counter could not tell which patch was hit first.
    std::vector<std::string> found;
    auto* l = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_SPOT_IT, [&](engine::EventCustom* e) {
            found.push_back(*static_cast<std::string*>(e->getUserData()));
        });
    // Inside both discs: "under" is listed, and added to the hit layer, first.
    const engine::Vec2 both = screen(true)->convertToWorldSpace({130.f, -120.f});
    tap(both);
    // The first find removes the hit sprite of "under", so the same point now reaches "over".
    tap(both);
    EXPECT_EQ(found, (std::vector<std::string>{"under", "over"}));
    // The listener captures the local vector by reference and must go before the test returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
}

// Two times are at work: clock measures the gap between misses, while stepping the runner lets the
// lock run out. The misses come at 0, 2 and 3 seconds; the gap of 2 is harmless, the gap of 1
// locks.
TEST_F(StageTouchTest, TwoQuickMissesLockThePicturesForTwoAndAHalfSeconds) {
    startStage(7, rowDefinition(5));
    const engine::Vec2 empty = screen(false)->convertToWorldSpace({480.f, -480.f});
    int* finds = count(EVENT_SPOT_IT);
    tap(empty);
    clock += 2;
    tap(empty);  // two seconds later: no lock
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    clock += 1;
    tap(empty);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_LOCK);
    // A tap on a real difference is ignored while locked; the same find counts once the lock is
    // over.
    find("s1_0");
    EXPECT_EQ(*finds, 0);
    runner->stepSeconds(2.4f);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_LOCK);
    // 2.4 + 0.2 = 2.6 seconds, just past the two and a half.
    runner->stepSeconds(0.2f);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    find("s1_0");
    EXPECT_EQ(*finds, 1);
}

// The clock does not move between the two taps, so they lock at once. Three seconds outlast the
// lock, and its end must not turn the pause back into play.
TEST_F(StageTouchTest, APauseDuringTheLockOutStaysAPause) {
    startStage(7, rowDefinition(5));
    const engine::Vec2 empty = screen(false)->convertToWorldSpace({480.f, -480.f});
    tap(empty);
    tap(empty);
    ASSERT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_LOCK);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_PAUSE);
    runner->stepSeconds(3.f);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PAUSE);
}

}  // namespace
