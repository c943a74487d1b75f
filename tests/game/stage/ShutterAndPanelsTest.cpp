// The shutter's openings and closings, the progress panels, and the stage as it is drawn.

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "engine/nodes/Sprite.h"
#include "game/stage/StageFixture.h"
#include "stage/FilmPanel.h"
#include "stage/GamePanel.h"
#include "stage/InfoPanel.h"
#include "stage/ScorePanel.h"
#include "stage/ScreenShutter.h"
#include "stage/StageMain.h"
#include "support/EngineTest.h"
#include "text/LanguageManager.h"
#include "ui/TextBox.h"

namespace {

// Checks what the player sees: the shutter's blades and caption, the panels' texts and bar, and a
// whole stage against a stored picture. The shutter is driven alone on the fixture's scene, in
// fixed time steps that stop in the middle of its movements. The panel tests play generated
// stages, so each writes its sheet and pictures before startStage loads them, then makes finds by
// touch and reads the panels.
class ShutterTest : public StageTest {};

TEST_F(ShutterTest, OnlyTheLatestOpeningCallsBackAndAClosingTurnsTheBladesBack) {
    auto shutter = ScreenShutter::create(false);
    scene->addChild(shutter);
    std::vector<int> called;
    shutter->openShutter([&] { called.push_back(1); }, false);
    runner->stepSeconds(0.3f);
    // The first opening is still under way after 0.3 seconds. The second one replaces its
    // callback, so only 2 is recorded.
    shutter->openShutter([&] { called.push_back(2); }, true);
    runner->stepSeconds(1.3f);
    EXPECT_EQ(called, (std::vector<int>{2}));
    EXPECT_EQ(shutter->getCaption()->getChildrenCount(), 0u);
    expectNear(shutter->getBlades()[0]->getPosition(), {477.f, 490.f});

    // Closing halfway through an opening sends the blades back from where they are.
    shutter->openShutter(nullptr, false);
    runner->stepSeconds(0.2f);
    shutter->closeShutter(false, 3);
    const float h = static_cast<float>(GameConfig::getInstance()->getHeight());
    // The caption starts one full screen height below its resting place. The cast repeats an
    // integer halving: a height of 961 would give 480, not 480.5.
    EXPECT_FLOAT_EQ(shutter->getCaption()->getPositionY(), static_cast<int>(h) / 2 - h);
    engine::Node* label = shutter->getCaption()->getChildByName("step_label_3");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());  // a pause shows no step
    runner->stepSeconds(1.1f);
    expectNear(shutter->getBlades()[0]->getPosition(), {157.f, 151.f});
    EXPECT_FLOAT_EQ(shutter->getCaption()->getPositionY(),
                    static_cast<float>(static_cast<int>(h) / 2));
    // The opening that was cut short had no callback, and closing must not run the one left from
    // the opening before it.
    EXPECT_EQ(called, (std::vector<int>{2}));
}

class PanelsTest : public StageTest {};

TEST_F(PanelsTest, AMatchStartsAtNoFindsWithItsStarMarksAtTheThresholds) {
    writeSheet(7, false, rowFrames(1));
    startStage(7, rowDefinition(1));
    ScorePanel* score = stage()->getGamePanel()->getScorePanel();
    EXPECT_EQ(score->getScoreText()->getText(), "0/25");
    EXPECT_EQ(score->getBar()->getTextureRect().size.width, 0.f);
    EXPECT_EQ(score->getStarsShown(), 0);
    // The fixture's track and bar are both the 64-wide default picture: the bar starts at -32.
    const auto& marks = score->getMarks();
    // A mark sits at its threshold's share of the track, less half the track: 17 finds give 43.52
    // - 32 = 11.52, and 21 give 21.76.
    EXPECT_NEAR(marks[0], 64.f * 17.f / 25.f - 32.f, 1e-3f);
    EXPECT_NEAR(marks[1], 64.f * 21.f / 25.f - 32.f, 1e-3f);
    EXPECT_NEAR(marks[2], 32.f, 1e-3f);
    find("s1_0");
    // One find widens the bar by 126 / 25 = 5.04. The width is counted from 126, not from the 64
    // of the picture.
    EXPECT_NEAR(score->getBar()->getTextureRect().size.width, 126.f / 25.f, 1e-3f);
}

TEST_F(PanelsTest, ALandmarkShowsItsNameAPointerPerDifferenceAndChecksFinds) {
    writeSheet(2, true, {"0002/a.png", "0002/b.png", "0002/c.png", "0002/d.png", "0002/e.png"});
    // The table's value is itself JSON text inside a string, hence the escaped quotes: the name is
    // reached by parsing twice.
    GameConfig::getInstance()->loadStageTables("{}",
                                               R"({"2":"{\"en\":\"Clock Tower\",\"kr\":\"\"}"})");
    EXPECT_EQ(InfoPanel::getLandmarkName(2), "Clock Tower");
    startStage(2,
               R"({"step1_definition":[{"id":"a","x":30,"y":30},{"id":"b","x":130,"y":30},)"
               R"({"id":"c","x":230,"y":30},{"id":"d","x":330,"y":30},{"id":"e","x":430,"y":30}]})",
               true);
    FilmPanel* film = stage()->getGamePanel()->getFilmPanel();
    EXPECT_EQ(film->getIds(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_NE(film->getChildByTag(tag), nullptr);
    }
    find("c");
    // Checks are named after the difference's id, so finding c must leave a without one.
    EXPECT_NE(film->getChildByName("check_c"), nullptr);
    EXPECT_EQ(film->getChildByName("check_a"), nullptr);
    EXPECT_NE(engine::HeadlessRunner::findText(GameManager::getInstance()->getCurrentScene(),
                                               "Clock Tower"),
              nullptr);
}

TEST_F(PanelsTest, TheStageInPlayLooksAsStored) {
    writeSheet(7, false, rowFrames(1));
    // The opponent's only recorded find is at 50 seconds, far beyond the second played here, so
    // the ranking stands still. The avatartype is given because a missing one is merely held to 1
    // to 5, which would not fix the picture.
    setOpponents(R"([{"useridx":"o1","name":"O","avatartype":2,"timelist":"50"}])");
    startStage(7, rowDefinition(1));
    find("s1_1");
    runner->stepSeconds(1.f);
    // Loading the stage put up another scene, so the fixture's pointer has to follow it before the
    // comparison.
    scene = GameManager::getInstance()->getCurrentScene();
    expectScreenshot(std::filesystem::path(__FILE__).parent_path() / "reference", "stage_in_play");
}

}  // namespace
