// The map's guides: the new player's first stage, standing aside while a start-of-visit
// popup is open, and the landmark check after stage 5.

#include <gtest/gtest.h>

#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "episode/EpisodeMain.h"
#include "game/episode/EpisodeFixture.h"
#include "net/NetworkHandler.h"
#include "popups/stage/StageStart.h"
#include "tutorial/GameTutorial.h"
#include "ui/BasePopup.h"

namespace {

class MapTutorialTest : public EpisodeTest {
  protected:
    void SetUp() override {
        EpisodeTest::SetUp();
        for (int s = 1; s <= 20; ++s) {
            touchFile(EpisodeMain::getStageFilePath(s, false, 1));
        }
    }
    GameTutorial* overlay() const {
        return dynamic_cast<GameTutorial*>(scene->getChildByTag(GameManager::TUTORIAL_TAG));
    }
    BasePopup* topPopup() const {
        const auto& tags = GameManager::getInstance()->getPopupTags();
        return tags.empty() ? nullptr : dynamic_cast<BasePopup*>(scene->getChildByTag(tags.back()));
    }
};

TEST_F(MapTutorialTest, ANewPlayerIsLedToTheFirstStageOnceTheVisitsPopupsAreClosed) {
    for (bool offer : {false, true}) {
        SCOPED_TRACE(offer ? "with the season's offer" : "with nothing to show");
        EpisodeMain::resetStatics();
        setProgress(1, 0, 0, offer ? R"(,"offer":{"offertype":3,"offerseconds":3600})" : "");
        ASSERT_NE(showEpisode(), nullptr);
        wait(0.5f);
        ASSERT_NE(overlay(), nullptr);
        if (offer) {
            // Over the offer it would take every touch the offer needs: it stands aside.
            ASSERT_NE(topPopup(), nullptr);
            EXPECT_FALSE(overlay()->isVisible());
            topPopup()->onClose();
            wait(1.f);
            // No server answers what the offer sent as it closed: drop it, so its retries
            // and their prompts never reach the lobby that follows.
            NetworkHandler::getInstance()->reset();
            GameManager::getInstance()->hideProgress();
        }
        ASSERT_NE(overlay(), nullptr);
        EXPECT_TRUE(overlay()->isVisible());
        EXPECT_EQ(overlay()->getStep(), 1);
        // The hole sits on the first stage's marker: the touch also opens its lobby.
        const StagePosition first = GameConfig::getInstance()->getStagePositions().front();
        const engine::Vec2 at = GameTutorial::markerPoint(first.x, first.y);
        tapAt(at.x, at.y - BaseTutorial::MARKER_DROP);
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_NE(dynamic_cast<StageStart*>(topPopup()), nullptr);
        GameManager::getInstance()->removeAllPopup();
    }
}

TEST_F(MapTutorialTest, OnlyTheImprovedFifthStageBringsTheLandmarkCheck) {
    for (int improved : {5, 4}) {
        SCOPED_TRACE(improved);
        EpisodeMain::resetStatics();
        setProgress(1, 5, 3);
        EpisodeMain::m_UpdateStage = improved;
        ASSERT_NE(showEpisode(), nullptr);
        wait(0.1f);
        if (improved == 5) {
            ASSERT_NE(overlay(), nullptr);
            EXPECT_EQ(overlay()->getStep(), 7);
            GameManager::getInstance()->removeTutorial();
        } else {
            EXPECT_EQ(overlay(), nullptr);
        }
    }
}

}  // namespace
