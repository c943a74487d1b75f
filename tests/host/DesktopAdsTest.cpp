/*
 * Plays ads through the bridge functions the game calls and checks the reports that come back.
 * Each report reads "ads", placement, state and reward flag. As the tests show, state 2 comes when
 * an ad starts, 4 when it is closed and 3 when it gives no result. Reports are read after stepping
 * frames.
 */
#include "DesktopAds.h"

#include <gtest/gtest.h>

#include "DesktopHostFixture.h"

namespace {

class DesktopAdsTest : public DesktopHostTest {
  protected:
    // The base class must come first, as it creates the scene on which the overlay appears.
    void SetUp() override {
        DesktopHostTest::SetUp();
        install(makeContext());
        recordReports();
    }
    // Null while no ad is showing.
    HostOverlay* overlay() { return host->getAds().getOverlay(); }
};

TEST_F(DesktopAdsTest, AWatchedVideoEarnsItsReward) {
    EXPECT_TRUE(isAvailableAds("rewarded_video"));
    EXPECT_TRUE(isAvailableAds("stage_interstitial"));
    EXPECT_FALSE(isAvailableAds("other"));
    playVideoAds("rewarded_video");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(isAvailableAds("rewarded_video"));  // one ad on screen at a time
    frames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"ads rewarded_video 2 0"});
    EXPECT_NE(engine::HeadlessRunner::findText(scene, "The ad ends in 2 s"), nullptr);
    // The ad lasts 2 seconds, about 120 frames.
    frames(125);  // two seconds and a little
    EXPECT_EQ(host->getAds().getSecondsLeft(), 0);
    EXPECT_NE(engine::HeadlessRunner::findText(scene, "The ad has ended"), nullptr);
    engine::Node* close = engine::HeadlessRunner::findText(scene, "Close");
    ASSERT_NE(close, nullptr);
    engine::Rect box = close->getWorldBoundingBox();
    // A tap on the middle of the label takes the same route as a player's touch.
    runner->tap({box.getMidX(), box.getMidY()});
    frames(1);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"ads rewarded_video 2 0", "ads rewarded_video 4 1"}));
    EXPECT_TRUE(isAvailableAds("rewarded_video"));
}

TEST_F(DesktopAdsTest, ClosingEarlyEarnsNothingAndLeavingTheSceneGivesNoResult) {
    playVideoAds("stage_interstitial");
    frames(30);
    // Closed after 30 of about 120 frames, so state 4 arrives with the reward flag at 0.
    overlay()->choose(0);
    frames(1);
    playVideoAds("rewarded_video");
    frames(1);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"ads stage_interstitial 2 0", "ads stage_interstitial 4 0",
                                        "ads rewarded_video 2 0", "ads rewarded_video 3 0"}));
}

TEST_F(DesktopAdsTest, UnknownPlacementsCannotPlay) {
    playVideoAds("banner");
    frames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"ads banner 3 0"});
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
