// The course of a match stage: steps through the shutter, stars, opponents, pause, the end.

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "episode/EpisodeMain.h"
#include "game/stage/StageFixture.h"
#include "stage/GamePanel.h"
#include "stage/RankPanel.h"
#include "stage/ScorePanel.h"
#include "stage/ScreenItem.h"
#include "stage/ScreenMain.h"
#include "stage/ScreenShutter.h"
#include "stage/StageMain.h"
#include "stage/StepPanel.h"
#include "stage/UserRankItem.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// An opponent whose 25 finds are recorded `pace` seconds apart from `first` on.
std::string opponent(const std::string& idx, float first, float pace) {
    std::string times;
    for (int i = 0; i < 25; ++i) {
        times += (i ? "," : "") + std::to_string(first + pace * static_cast<float>(i));
    }
    return R"({"useridx":")" + idx + R"(","name":")" + idx + R"(","timelist":")" + times + "\"}";
}

class StageFlowTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        writeSheet(7, false, rowFrames(5));
    }
    StageInfo* info() const { return GameManager::getInstance()->getStageInfo(); }
    RankPanel* rank() const { return stage()->getGamePanel()->getRankPanel(); }
    int countNamed(engine::Node* node, const std::string& name) const {
        int n = 0;
        for (engine::Node* child : node->getChildren()) {
            n += child->getName() == name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StageFlowTest, AStepEndsBehindTheShutterAndTheNextOneKeepsTheFindCount) {
    startStage(7, rowDefinition(5));
    int* completed = count(EVENT_STAGE_COMPLETED);
    findAllInStep();
    EXPECT_EQ(*completed, 1);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_END);
    EXPECT_TRUE(stage()->isTouchBlocked());
    // The caption coming up shows the next step's number.
    ScreenShutter* shutter = stage()->getShutter();
    EXPECT_NE(shutter->getCaption()->getChildByName("step_label_2"), nullptr);
    runner->stepSeconds(1.9f);
    EXPECT_EQ(info()->step, 1);
    ASSERT_TRUE(runUntil([&] { return info()->step == 2; }, 0.3f));
    EXPECT_EQ(info()->getFindCount(), 5);
    ASSERT_TRUE(runUntil([] { return StageMain::m_GameMode == StageMain::GAME_MODE_PLAY; }, 2.f));
    EXPECT_FALSE(stage()->isTouchBlocked());
    EXPECT_EQ(screen(false)->getMarkers().size(), 5u);
    EXPECT_EQ(screen(false)->getMarkers()[0]->getName(), "s2_0");
    StepPanel* steps = stage()->getGamePanel()->getStepPanel();
    EXPECT_EQ(countNamed(steps->getRow(), "step_clear"), 1);
    EXPECT_EQ(countNamed(steps->getRow(), "step_on"), 1);
    EXPECT_EQ(countNamed(steps->getRow(), "step_off"), 3);
    find("s2_3", false);
    EXPECT_EQ(info()->getFindCount(), 6);
}

TEST_F(StageFlowTest, AllFiveStepsEarnThreeStarsWithSparklesThenTheResultBooksThePlay) {
    startStage(7, rowDefinition(5));
    ScorePanel* score = stage()->getGamePanel()->getScorePanel();
    EXPECT_EQ(score->getScoreText()->getText(), "0/25");
    std::vector<int> starsAt;
    for (int s = 1; s <= 5; ++s) {
        for (const std::string& id : [&] {
                 std::vector<std::string> ids;
                 for (const StageItem& item : info()->items) {
                     ids.push_back(item.id);
                 }
                 return ids;
             }()) {
            const int before = score->getStarsShown();
            clock += 1;
            find(id, s % 2 == 0);
            if (score->getStarsShown() != before) {
                starsAt.push_back(info()->getFindCount());
            }
        }
        if (s < 5) {
            ASSERT_TRUE(
                runUntil([] { return StageMain::m_GameMode == StageMain::GAME_MODE_PLAY; }, 5.f));
        }
    }
    EXPECT_EQ(starsAt, (std::vector<int>{17, 21, 25}));
    EXPECT_EQ(score->getScoreText()->getText(), "25/25");
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_END);
    EXPECT_EQ(info()->getFindTimeList().substr(0, 14), "1.00,2.00,3.00");
    // The banner, then sparkles come and go while the result is prepared; the result books
    // the play.
    ASSERT_TRUE(
        runUntil([&] { return countNamed(stage()->getEffectsNode(), "sparkle") > 0; }, 4.f));
    ASSERT_TRUE(runUntil([&] { return !queued().empty(); }, 1.f));
    EXPECT_EQ(queued(), (std::vector<std::string>{"stage/postStageCompleted"}));
    EXPECT_TRUE(stage()->isSucceeded());
    // No answer comes here, so the scene stays: its sparkles do not pile up.
    runner->stepSeconds(4.f);
    EXPECT_LT(countNamed(stage()->getEffectsNode(), "sparkle"), 40);
}

TEST_F(StageFlowTest, AnOpponentReachingTwentyFiveEndsTheMatchOnceWithThePlayersStars) {
    setOpponents("[" + opponent("fast", 0.f, 0.01f) + "," + opponent("twin", 0.f, 0.01f) + "," +
                 opponent("slow", 50.f, 10.f) + "]");
    startStage(7, rowDefinition(5));
    ASSERT_EQ(rank()->getRows().size(), 4u);
    int* completed = count(EVENT_STAGE_COMPLETED);
    find("s1_0");
    ASSERT_TRUE(runUntil([&] { return *completed > 0; }, 8.f));
    runner->stepSeconds(0.5f);
    // Two opponents were due on the same tick; the first one's finish ends it all.
    EXPECT_EQ(*completed, 1);
    int finished = 0;
    for (const auto& row : rank()->getRows()) {
        finished += row->getInfo()->point == 25 ? 1 : 0;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_END);
    // One find earns no star: no sparkles, the result follows the banner, and only once.
    ASSERT_TRUE(runUntil([&] { return !queued().empty(); }, 4.f));
    EXPECT_EQ(countNamed(stage()->getEffectsNode(), "sparkle"), 0);
    EXPECT_EQ(queued(), (std::vector<std::string>{"stage/postStageCompleted"}));
    int late = 1;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_STAGE_COMPLETED, &late);
    runner->stepSeconds(1.f);
    EXPECT_EQ(queued(), (std::vector<std::string>{"stage/postStageCompleted"}));
    EXPECT_EQ(stage()->getFinishCount(), 1);
}

TEST_F(StageFlowTest, OpponentsReplayTheirTimesOnePerTickAndPauseStopsTheirClock) {
    setOpponents(R"([{"useridx":"o1","name":"O","timelist":"5.1,5.2,30"}])");
    startStage(7, rowDefinition(5));
    UserRankItem* row = nullptr;
    for (const auto& r : rank()->getRows()) {
        if (r->getInfo()->useridx == "o1") {
            row = r;
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getInfo()->timelist.size(), 25u);
    ASSERT_TRUE(runUntil([&] { return row->getInfo()->point == 1; }, 7.f));
    EXPECT_GE(rank()->getElapsed(), 6.f);
    EXPECT_EQ(row->getCountText()->getText(), "x1");
    runner->stepSeconds(0.1f);
    EXPECT_EQ(row->getInfo()->point, 2);
    EXPECT_EQ(row->getRank(), 1);  // ahead of the player's zero

    // The pause button stops the match clock; resuming goes on from the same time.
    tapNode(stage()->getGamePanel()->getPauseButton());
    ASSERT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PAUSE);
    const float frozen = rank()->getElapsed();
    runner->stepSeconds(30.f);
    EXPECT_EQ(rank()->getElapsed(), frozen);
    EXPECT_EQ(row->getInfo()->point, 2);
    // The pause popup is up; the back key closes it and resumes, as its own button does.
    ASSERT_EQ(GameManager::getInstance()->getPopupTags().size(), 1u);
    runner->keyPress(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    runner->stepSeconds(1.f);
    EXPECT_GT(rank()->getElapsed(), frozen);
    // Tied at two finds, the player ranks above the opponent.
    find("s1_0");
    find("s1_1");
    EXPECT_EQ(rank()->getRows().front()->getInfo()->useridx, "me");
}

TEST_F(StageFlowTest, ARetryWithoutLivesToSpareTellsTheMapTheLivesRanOut) {
    for (int lives : {3, 2}) {
        SCOPED_TRACE(lives);
        EpisodeMain::m_IsOutofLife = false;
        setOpponents("[]");
        startStage(7, rowDefinition(5));
        UserInfo::getInstance()->setLife(lives);
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RETRY);
        EXPECT_TRUE(stage()->isRetrying());
        EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PAUSE);
        EXPECT_EQ(EpisodeMain::m_IsOutofLife, lives <= 2);
        // Lives to spare open the lobby again; without them the map is loaded.
        EXPECT_EQ(queued(), (std::vector<std::string>{lives > 2 ? "stage/getMatchStageInfo"
                                                                : "getUserEpisode"}));
    }
    EpisodeMain::m_IsOutofLife = false;
}

}  // namespace
