// The first stage's guide over the stage screen: play waits for it, touches reach only its
// buttons, and it comes on the stage's first picture pair only.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "game/stage/StageFixture.h"
#include "stage/StageMain.h"
#include "tutorial/GameTutorial.h"
#include "ui/SpriteButton.h"

namespace {

// Runs the real stage screen with the guide's pictures added and, by default, a player who has
// cleared nothing.
class StageTutorialTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        for (const char* path : {"images/tutorial/cbg.png", "images/tutorial/btn.png",
                                 "images/tutorial/arrow_02.png"}) {
            addPicture(path, 100, 60);
        }
        writeSheet(1, false, rowFrames(5));
        // Stage 0 is what brings up the guide; a test for a more advanced player overrides it
        // before loading the stage.
        setProgress(0);
    }
    // Replaces the whole profile, so hints, life and the unlocked episode are the same whatever
    // stage is given.
    static void setProgress(int stage) {
        rapidjson::Document profile;
        const std::string json = R"({"useridx":"me","name":"Me","hint":3,"life":15,"stage":)" +
                                 std::to_string(stage) + R"(,"episodes":[{"episode":1}]})";
        profile.Parse(json.c_str());
        UserInfo::getInstance()->setUserinfoAll(profile);
    }
    GameTutorial* overlay() const {
        engine::Scene* s = GameManager::getInstance()->getCurrentScene();
        // Null both when there is no current scene and when the scene has no overlay, so it can be
        // polled while the stage is still loading.
        return s ? dynamic_cast<GameTutorial*>(s->getChildByTag(GameManager::TUTORIAL_TAG))
                 : nullptr;
    }
    SpriteButton* button() const {
        GameTutorial* t = overlay();
        // Without an overlay the loop runs over an empty vector and the result is null.
        for (engine::Node* box :
             t ? t->getMessageLayer()->getChildren() : std::vector<engine::Node*>{}) {
            if (auto* b =
                    dynamic_cast<SpriteButton*>(box->getChildByTag(BaseTutorial::TAG_BOX_BUTTON))) {
                return b;
            }
        }
        return nullptr;
    }
    StageInfo* info() const { return GameManager::getInstance()->getStageInfo(); }
};

TEST_F(StageTutorialTest, ANewPlayersFirstStageWaitsInIdleUntilTheGuideIsThrough) {
    // An opponent who would have found twice by now if the clock of the match ran.
    setOpponents(R"([{"useridx":"o1","name":"o1","timelist":"1,2,3"}])");
    loadStage(1, rowDefinition(5));
    ASSERT_TRUE(runUntil([&] { return overlay() != nullptr; }, 5.f));
    EXPECT_EQ(overlay()->getStep(), 3);
    // Long enough for the opponent's first finds to score if the match clock were running; the
    // points checked below must all still be 0.
    wait(4.f);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_IDLE);
    GameManager* gm = GameManager::getInstance();
    for (int i = 0; i < gm->getTotalUserList(); ++i) {
        EXPECT_EQ(gm->getUserInfo(i)->point, 0) << i;
    }
    // A difference touched under the guide is not found.
    find("s1_0");
    // The same difference is touched again after the guide and then counts, which shows that it
    // was the guide that held this touch back.
    EXPECT_EQ(info()->getFindCount(), 0);
    // Each button press ends one step. The mode is checked before each press, so closing step 3
    // alone must not start play.
    for (int step : {3, 4}) {
        SCOPED_TRACE(step);
        ASSERT_NE(button(), nullptr);
        EXPECT_EQ(overlay()->getStep(), step);
        EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_IDLE);
        tapNode(button());
        wait(0.2f);
    }
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(StageMain::m_GameMode, StageMain::GAME_MODE_PLAY);
    find("s1_0");
    EXPECT_EQ(info()->getFindCount(), 1);
    // The next pair comes without the guide.
    findAllInStep();
    // Finding the rest of the pair moves the stage to step 2. Play must then resume by itself,
    // with no overlay holding it.
    ASSERT_TRUE(runUntil([&] { return info()->step == 2; }, 3.f));
    ASSERT_TRUE(runUntil([] { return StageMain::m_GameMode == StageMain::GAME_MODE_PLAY; }, 5.f));
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(StageTutorialTest, APlayerWithAClearedStageStartsAtOnce) {
    // Replaces the stage 0 that SetUp put in the profile, before the stage is loaded.
    setProgress(1);
    startStage(1, rowDefinition(5));
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
