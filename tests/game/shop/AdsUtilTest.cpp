// The ad placements: the host's reports, the single pending callback and the stage
// interstitial's frequency rule.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "game/shop/ShopFixture.h"
#include "shop/AdsUtil.h"
#include "text/TimerUtil.h"

namespace {

class AdsUtilTest : public ShopTest {
  protected:
    // Whatever the callback heard: -1 nothing, 0 no reward, 1 rewarded.
    AdsUtil::Callback record(int& heard) {
        heard = -1;
        return [&heard](bool rewarded) { heard = rewarded ? 1 : 0; };
    }
    void setProfile(int stage, int totalPayment) {
        rapidjson::Document d;
        d.Parse(("{\"stage\":" + std::to_string(stage) +
                 ",\"user_payment\":{\"totalpayment\":" + std::to_string(totalPayment) + "}}")
                    .c_str());
        UserInfo::getInstance()->setUserinfoAll(d);
    }
};

TEST_F(AdsUtilTest, EveryEndOfAnAdAnswersThePendingCallbackOnce) {
    const struct {
        const char* what;
        int state;
        int flag1;
        int heard;
    } cases[] = {
        {"watched to the end", AdsUtil::STATE_CLOSED, 1, 1},
        {"closed early", AdsUtil::STATE_CLOSED, 0, 0},
        {"a flag that is not 1", AdsUtil::STATE_CLOSED, 2, 0},
        // Could not show or dismissed: still answered, so the caller can take its overlay down.
        {"no result", AdsUtil::STATE_NO_RESULT, 1, 0},
    };
    AdsUtil* ads = AdsUtil::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int heard = -1;
        ads->showVideo(AdsUtil::REWARDED_VIDEO, record(heard));
        EXPECT_TRUE(ads->isPlaying());
        EXPECT_EQ(hostCalls.back(), "playAds:rewarded_video");
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, AdsUtil::STATE_SHOWING, 0, 0);
        EXPECT_TRUE(ads->isPlaying());
        EXPECT_EQ(heard, -1);
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, c.state, c.flag1, 0);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(ads->isPlaying());
        // A second end report finds nothing pending.
        heard = -1;
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, AdsUtil::STATE_CLOSED, 1, 0);
        EXPECT_EQ(heard, -1);
    }
    // Only the last of two videos in a row can answer.
    int first = -1;
    int second = -1;
    ads->showVideo(AdsUtil::REWARDED_VIDEO, record(first));
    ads->showVideo(AdsUtil::REWARDED_VIDEO, record(second));
    onHostAdsReport(AdsUtil::REWARDED_VIDEO, AdsUtil::STATE_CLOSED, 1, 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, 1);
    // State 1 only clears the flag.
    ads->showVideo(AdsUtil::REWARDED_VIDEO, record(first));
    onHostAdsReport(AdsUtil::REWARDED_VIDEO, AdsUtil::STATE_IDLE, 1, 0);
    EXPECT_FALSE(ads->isPlaying());
    EXPECT_EQ(first, -1);
    EXPECT_TRUE(ads->hasPendingCallback());
}

TEST_F(AdsUtilTest, TheStageInterstitialFollowsPaymentsProgressAndItsGap) {
    AdsUtil* ads = AdsUtil::getInstance();
    const struct {
        int stage;
        int totalPayment;
        bool shown;
    } profiles[] = {{5, 5, true}, {4, 0, false}, {30, 6, false}, {5, 0, true}};
    for (const auto& p : profiles) {
        setProfile(p.stage, p.totalPayment);
        // The first of a run: nothing has closed yet.
        ads->setLastInterstitialTime(0);
        EXPECT_EQ(ads->canPlayStageInterstitial(), p.shown) << p.stage << " " << p.totalPayment;
    }
    // Closing an interstitial starts the six-minute gap; other placements do not.
    const std::int64_t now = TimerUtil::getInstance()->getMicroTimer();
    for (const char* placement : {"rewarded_video", "stage_interstitial_extra"}) {
        onHostAdsReport(placement, AdsUtil::STATE_CLOSED, 0, 0);
        EXPECT_EQ(ads->getLastInterstitialTime(), 0) << placement;
    }
    onHostAdsReport(AdsUtil::STAGE_INTERSTITIAL, AdsUtil::STATE_CLOSED, 0, 0);
    EXPECT_GE(ads->getLastInterstitialTime(), now);
    EXPECT_FALSE(ads->canPlayStageInterstitial());
    ads->setLastInterstitialTime(now - AdsUtil::INTERSTITIAL_GAP_MS - 1000);
    EXPECT_TRUE(ads->canPlayStageInterstitial());
    // Not loaded: the host is asked to load one and the answer is no.
    adReady = false;
    hostCalls.clear();
    EXPECT_FALSE(ads->canPlayStageInterstitial());
    EXPECT_EQ(hostCalls, std::vector<std::string>{"cacheAds:stage_interstitial"});
}

}  // namespace
