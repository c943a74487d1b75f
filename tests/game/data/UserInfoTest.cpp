/*
 * Tests the player's profile: how server JSON gets into it, which values survive a later message,
 * and what is derived from them. A bulk load through setUserinfoAll resets plain members it does
 * not find, while setUserInfo, setUserItem and the stage and episode setters change parts. Gift
 * flags and the gift list land in static members of EpisodeMain, and updates are announced through
 * the Director's event dispatcher, so the fixture resets the first and listens on the second. Time
 * moves here by calling tickSecond, and the rewarded video test also installs a host channel.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "bridge/RegistryHostChannel.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "game/data/TempStore.h"

namespace {

class UserInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener(EVENT_UPDATE_USERINFO,
                                           [this](engine::EventCustom*) { ++userinfoEvents; });
        dispatcher->addCustomEventListener(EVENT_UPDATE_ITEMS,
                                           [this](engine::EventCustom*) { ++itemEvents; });
        // These are static and outlive a test, so a flag set by one test would satisfy the next
        // one's checks.
        EpisodeMain::m_DailyGift = false;
        EpisodeMain::m_WelcomeBackGift = false;
        EpisodeMain::m_AdminGiftList.clear();
    }
    void TearDown() override {
        // The video test's handlers refer to its local variables, which are already gone at this
        // point, so the channel must not stay installed.
        setHostChannel(nullptr);
        UserInfo::destroyInstance();
        engine::Director::reset();
    }
    static UserInfo* user() { return UserInfo::getInstance(); }
    static rapidjson::Document parse(const std::string& json) {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        EXPECT_FALSE(doc.HasParseError()) << json;
        return doc;
    }
    static void all(const std::string& json) { user()->setUserinfoAll(parse(json)); }
    static void info(const std::string& json) { user()->setUserInfo(parse(json)); }

    // As a member it is built before SetUp and destroyed after TearDown, so the profile's whole
    // life falls inside the temporary store.
    TempStore tempStore{"user_info"};
    int userinfoEvents = 0;
    int itemEvents = 0;
};

TEST_F(UserInfoTest, BulkLoadFillsEveryMemberAndRaisesOneUpdate) {
    // The two onemore values are sent as text and added up, so 2 and 3 give a count of 5.
    all(R"({"useridx":"u7","name":"Kim","coin":120,"life":4,"lifemax":5,"hint":2,
            "picture":"p.png","collection":9,"stage":33,"ratecount":1,"weeklyidx":"w3",
            "rankversion":8,"score":450,"watchseconds":12,"weeklyseconds":7200,
            "lifeseconds":30,"avatartype":3,"daily":1,"welcomebackgift":1,
            "user_payment":{"totalpayment":31,"onemorecount":"2","onemorepayment":"3"}})");
    EXPECT_EQ(userinfoEvents, 1);
    EXPECT_EQ(user()->getUseridx(), "u7");
    EXPECT_EQ(user()->getName(), "Kim");
    EXPECT_EQ(user()->getCoin(), 120);
    EXPECT_EQ(user()->getLife(), 4);
    EXPECT_EQ(user()->getLifeMax(), 5);
    EXPECT_EQ(user()->getHint(), 2);
    EXPECT_EQ(user()->getPicture(), "p.png");
    EXPECT_EQ(user()->getCollection(), 9);
    EXPECT_EQ(user()->getStage(), 33);
    EXPECT_EQ(user()->getRateCount(), 1);
    EXPECT_EQ(user()->getWeeklyIdx(), "w3");
    EXPECT_EQ(user()->getRankVersion(), 8);
    EXPECT_EQ(user()->getScore(), 450);
    EXPECT_EQ(user()->getWatchSeconds(), 12);
    EXPECT_EQ(user()->getWeeklySeconds(), 7200);
    EXPECT_EQ(user()->getLifeSeconds(), 30);
    EXPECT_EQ(user()->getAvatarType(), 3);
    EXPECT_EQ(user()->getTotalPayment(), 31);
    EXPECT_EQ(user()->getOneMoreCount(), 5);
    EXPECT_TRUE(EpisodeMain::m_DailyGift);
    EXPECT_TRUE(EpisodeMain::m_WelcomeBackGift);

    // A second bulk load resets what it does not carry.
    all(R"({"coin":3})");
    EXPECT_EQ(userinfoEvents, 2);
    EXPECT_EQ(user()->getName(), "");
    EXPECT_EQ(user()->getLife(), 0);
    // The hint falls back to -1, not 0, because 0 is a real amount and -1 means the item is still
    // locked.
    EXPECT_EQ(user()->getHint(), -1);
    EXPECT_EQ(user()->getCoin(), 3);
    // Members only read from objects that are present keep their values.
    EXPECT_EQ(user()->getTotalPayment(), 31);
}

TEST_F(UserInfoTest, HintStaysLockedUntilTheServerSendsOne) {
    all(R"({"coin":5})");
    EXPECT_EQ(user()->getHint(), -1);
    EXPECT_FALSE(user()->checkItemUnlock());
    info(R"({"coin":6})");
    EXPECT_EQ(user()->getHint(), -1);
    EXPECT_EQ(user()->getCoin(), 6);
    // Zero hints already unlock the item, since the lock is the -1 and not an empty stock.
    user()->setUserItem(parse(R"({"hint":0})"));
    EXPECT_EQ(itemEvents, 1);
    EXPECT_TRUE(user()->checkItemUnlock());
    // An item update leaves the coins alone, yet raises its event even when it carries no hint.
    user()->setUserItem(parse(R"({"coin":99})"));
    EXPECT_EQ(itemEvents, 2);
    EXPECT_EQ(user()->getHint(), 0);
    EXPECT_EQ(user()->getCoin(), 6);
}

TEST_F(UserInfoTest, PartialUpdateWritesOnlyPresentKeys) {
    all(R"({"name":"Ann","coin":10,"life":3,"lifemax":5,"hint":4,"picture":"a",
            "weeklyseconds":50})");
    // Numbers sent as text are accepted, so the score 77 is read; in the wrong-type case below,
    // true is not taken for a coin count.
    info(R"({"life":5,"picture":"b","score":"77","weeklyseconds":1,"name":"Bob"})");
    EXPECT_EQ(user()->getLife(), 5);
    EXPECT_EQ(user()->getPicture(), "b");
    EXPECT_EQ(user()->getScore(), 77);
    EXPECT_EQ(user()->getCoin(), 10);
    EXPECT_EQ(user()->getHint(), 4);
    // Neither the name nor the weekly countdown is part of a partial update.
    EXPECT_EQ(user()->getName(), "Ann");
    EXPECT_EQ(user()->getWeeklySeconds(), 50);
    EXPECT_EQ(userinfoEvents, 2);
    // A wrongly typed member keeps the old value.
    info(R"({"coin":true,"picture":5})");
    EXPECT_EQ(user()->getCoin(), 10);
    EXPECT_EQ(user()->getPicture(), "b");
    // Anything but an object is ignored outright.
    user()->setUserInfo(parse("[1,2]"));
    // The third event comes from the wrongly typed update, which still announces itself; the array
    // adds none.
    EXPECT_EQ(userinfoEvents, 3);
    EXPECT_FALSE(EpisodeMain::m_DailyGift);
    info(R"({"daily":2})");
    EXPECT_TRUE(EpisodeMain::m_DailyGift);
}

TEST_F(UserInfoTest, OfferRule) {
    struct Case {
        int type, status;
        bool taken;
    };
    // Type 1 is taken at status 0 and refused at 3, type 2 is taken at 9 and refused at 10, and
    // types 0 and -1 are refused even at status 0.
    for (Case c : {Case{1, 0, true}, Case{1, 3, false}, Case{2, 9, true}, Case{2, 10, false},
                   Case{4, -1, true}, Case{0, 0, false}, Case{-1, 0, false}}) {
        for (bool bulk : {true, false}) {
            // Each round starts from a new profile holding offer 7 with 11 seconds, so a refused
            // offer shows as these values left in place, after a bulk load too.
            UserInfo::destroyInstance();
            info(R"({"offer":{"offertype":7,"status":0,"offerseconds":11}})");
            std::string offer = R"({"offer":{"offertype":)" + std::to_string(c.type) +
                                R"(,"status":)" + std::to_string(c.status) +
                                R"(,"offerseconds":500}})";
            bulk ? all(offer) : info(offer);
            EXPECT_EQ(user()->getOfferType(), c.taken ? c.type : 7) << offer;
            EXPECT_EQ(user()->getOfferSeconds(), c.taken ? 500 : 11) << offer;
        }
    }
}

TEST_F(UserInfoTest, StageRecordsNeverGoDownButLandmarksAreReplaced) {
    all(R"({"stages":[{"stage":3,"star":3,"playcount":4,"bestscore":900}],
            "landmarks":[{"stage":2,"star":3,"playcount":4,"bestscore":900}]})");
    // Each field keeps its higher value: stars stay 3 over 1, plays go from 4 to 6, and the score
    // keeps 900 over 100. The 5 and the text are not objects and are skipped, which leaves two
    // stages.
    user()->setStageData(parse(R"([{"stage":3,"star":1,"playcount":6,"bestscore":100},
                                   {"stage":4,"star":2}, 5, "x"])"));
    user()->setLandmarkStageData(parse(R"([{"stage":2,"star":1,"playcount":1}])"));
    UserStage* s3 = user()->getUserStage(3);
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(s3->star, 3);
    EXPECT_EQ(s3->playcount, 6);
    EXPECT_EQ(s3->bestscore, 900);
    EXPECT_EQ(user()->getStageStarCount(4, false), 2);
    EXPECT_EQ(user()->getStageList().size(), 2u);
    UserStage* l2 = user()->getLandmarkStage(2);
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->star, 1);
    EXPECT_EQ(l2->playcount, 1);
    EXPECT_EQ(l2->bestscore, 0);
    // The flag selects the landmark records; stage 2 exists only there, so the same number gives 0
    // without it.
    EXPECT_EQ(user()->getStageStarCount(2, true), 1);
    EXPECT_EQ(user()->getStageStarCount(2, false), 0);
    EXPECT_EQ(user()->getUserStage(99), nullptr);
}

TEST_F(UserInfoTest, AdminGiftList) {
    struct Case {
        const char* json;
        std::vector<std::string> gifts;
    };
    // A lone blank means no gifts, while a trailing comma yields an empty last entry. A value that
    // is not text, or no key at all, leaves the old list, unlike members that a bulk load resets.
    for (Case c : {Case{R"({"admingiftlist":" "})", {}}, Case{R"({"admingiftlist":""})", {}},
                   Case{R"({"admingiftlist":"a,b"})", {"a", "b"}},
                   Case{R"({"admingiftlist":"a,"})", {"a", ""}},
                   Case{R"({"admingiftlist":5})", {"old"}}, Case{R"({})", {"old"}}}) {
        EpisodeMain::m_AdminGiftList = {"old"};
        all(c.json);
        EXPECT_EQ(EpisodeMain::m_AdminGiftList, c.gifts) << c.json;
    }
}

TEST_F(UserInfoTest, BestAndMaxGemPack) {
    struct Case {
        std::vector<int> counts;
        int best, max;
    };
    // Best is the pack bought most often, with ties going to the higher number: packs 1 and 3 at 2
    // each give 3, and a tie with pack 6 gives 6. Pack 6 on its own gives no best pack. Max is the
    // highest pack with a count above 0, however often the others were bought.
    for (const Case& c : std::vector<Case>{{{2, 0, 2, 0, 1, 2}, 6, 6},
                                           {{2, 0, 2, 0, 1, 0}, 3, 5},
                                           {{0, 0, 0, 0, 0, 9}, 0, 6},
                                           {{0, 0, 0, 0, 0, 0}, 0, 0},
                                           {{1, 0, 0, 0, 0, 0}, 1, 1},
                                           {{0, 0, 0, 0, 3, 3}, 6, 6},
                                           {{4, 4, 0, 1, 0, 0}, 2, 4}}) {
        std::string json = R"({"buycoin":{)";
        for (std::size_t i = 0; i < 6; ++i) {
            json += (i ? "," : "") + std::string("\"coin") + std::to_string(i + 1) + "\":\"" +
                    std::to_string(c.counts[i]) + "\"";
        }
        all(json + "}}");
        EXPECT_EQ(user()->getBestBuyCoin(), c.best) << json;
        EXPECT_EQ(user()->getMaxBuyCoin(), c.max) << json;
    }
    // Counts sent as numbers, not text, read as 0.
    all(R"({"buycoin":{"coin1":5}})");
    EXPECT_EQ(user()->getBuyCoin(1), 0);
    EXPECT_EQ(user()->getMaxBuyCoin(), 0);
}

TEST_F(UserInfoTest, EpisodesAndTheCurrentRecord) {
    EXPECT_EQ(user()->getCurrentEpisode(), 1);
    EXPECT_EQ(user()->getLastEpisode(), 1);
    EXPECT_EQ(user()->getPlayLandmarkEpisode(), 0);
    all(R"({"episodes":[{"episode":0,"rewardhint":3},{"episode":2,"rewardhint":0,
            "status":2,"arrive":"2019-03-05"},{"episode":3,"rewardhint":0}]})");
    // Episode 0 is stored as 1, which is why it is found under 1 and not under 0. The last one
    // listed becomes current, and the landmark episode is the first whose rewardhint is 0, here 2.
    EXPECT_EQ(user()->getLastEpisode(), 3);
    EXPECT_EQ(user()->getCurrentEpisode(), 3);
    EXPECT_EQ(user()->getUserEpisode(1)->getEpisode(), 1);
    EXPECT_EQ(user()->getUserEpisode(2)->getStatus(), 2);
    EXPECT_EQ(user()->getUserEpisode(2)->getArrive(), "2019-03-05");
    EXPECT_EQ(user()->getUserEpisode(0), nullptr);
    EXPECT_EQ(user()->getUserEpisode(4), nullptr);
    EXPECT_EQ(user()->getPlayLandmarkEpisode(), 2);

    // An update of a listed episode changes it in place; an unknown one is appended.
    user()->setEpisodeData(parse(R"({"episode":2,"rewardhint":5,"starcount":40})"));
    // The updated episode becomes the current one, though the last episode stays 3. With a
    // rewardhint of 5, episode 2 no longer qualifies, so the landmark episode moves on to 3.
    EXPECT_EQ(user()->getCurrentEpisode(), 2);
    EXPECT_EQ(user()->getLastEpisode(), 3);
    EXPECT_EQ(user()->getUserEpisode(2)->getRewardHint(), 5);
    EXPECT_EQ(user()->getUserEpisode(2)->getStarCount(), 40);
    EXPECT_EQ(user()->getPlayLandmarkEpisode(), 3);
    user()->setEpisodeData(parse(R"({"episode":4})"));
    EXPECT_EQ(user()->getLastEpisode(), 4);
    EXPECT_EQ(user()->getCurrentEpisodeRecord(), user()->getUserEpisode(4));
    user()->setEpisodeData(parse(R"({"episode":1})"));
    EXPECT_EQ(user()->getCurrentEpisode(), 1);
    // The last episode is the highest number and not the latest update, so it stays 4.
    EXPECT_EQ(user()->getLastEpisode(), 4);
}

TEST_F(UserInfoTest, LastWeeksRanking) {
    all(R"({"lastrank":[{"name":"A","photourl":"pa","score":90,"useridx":"x"},
                        {"name":"B","score":"80"}]})");
    const auto& rows = user()->getLastRankList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->name, "A");
    EXPECT_EQ(rows[0]->photourl, "pa");
    EXPECT_EQ(rows[0]->score, 90);
    // The user id is not taken over from a ranking row, even when the row carries one.
    EXPECT_EQ(rows[0]->useridx, "");
    EXPECT_EQ(rows[1]->score, 80);
    all(R"({"lastrank":[]})");
    EXPECT_TRUE(user()->getLastRankList().empty());
}

TEST_F(UserInfoTest, CountdownsTickOncePerSecond) {
    // Watch and life seconds count up, weekly and offer seconds count down, and the offer stops at
    // 0. The life refill is due at 180 seconds while lives are below the maximum: 178 needs two
    // ticks, and a full set of 5 cancels it.
    all(R"({"watchseconds":299,"weeklyseconds":10,"lifeseconds":178,"life":2,"lifemax":5,
            "offer":{"offertype":2,"status":0,"offerseconds":1}})");
    user()->tickSecond();
    EXPECT_EQ(user()->getWatchSeconds(), 300);
    EXPECT_EQ(user()->getWeeklySeconds(), 9);
    EXPECT_EQ(user()->getLifeSeconds(), 179);
    EXPECT_EQ(user()->getOfferSeconds(), 0);
    EXPECT_FALSE(user()->isLifeRefillDue());
    user()->tickSecond();
    EXPECT_EQ(user()->getOfferSeconds(), 0);
    EXPECT_TRUE(user()->isLifeRefillDue());
    info(R"({"life":5})");
    EXPECT_FALSE(user()->isLifeRefillDue());
    // Seeds at the edge of the range saturate instead of overflowing.
    all(R"({"watchseconds":2147483647,"weeklyseconds":-2147483648})");
    user()->tickSecond();
    EXPECT_EQ(user()->getWatchSeconds(), INT_MAX);
    EXPECT_EQ(user()->getWeeklySeconds(), INT_MIN);
}

TEST_F(UserInfoTest, UserNamePrefersTheNickname) {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(KEY_USER_NICKNAME, "");
    EXPECT_EQ(user()->getUserName(), "Me");
    all(R"({"name":"Server Name"})");
    EXPECT_EQ(user()->getUserName(), "Server Name");
    store->setStringForKey(KEY_USER_NICKNAME, "Nick");
    EXPECT_EQ(user()->getUserName(), "Nick");
    store->setStringForKey(KEY_USER_NICKNAME, "");
}

TEST_F(UserInfoTest, RewardedVideoNeedsAReadyAdAndFiveMinutes) {
    EXPECT_FALSE(user()->isPlayRewardedVideo(true));  // no host at all

    auto host = std::make_shared<RegistryHostChannel>();
    bool ready = false;
    int cacheRequests = 0;
    host->add(HOST_CLASS, "isReadyAds", "(Ljava/lang/String;)Z",
              [&ready](const std::vector<HostValue>& args) -> HostValue {
                  EXPECT_EQ(std::get<std::string>(args.at(0)), "rewarded_video");
                  return ready;
              });
    host->add(HOST_CLASS, "cacheAds", "(Ljava/lang/String;)V",
              [&cacheRequests](const std::vector<HostValue>&) -> HostValue {
                  ++cacheRequests;
                  return {};
              });
    setHostChannel(host);

    // An ad that is not ready refuses the video even when forced, and the host is asked to cache
    // one.
    EXPECT_FALSE(user()->isPlayRewardedVideo(true));
    EXPECT_EQ(cacheRequests, 1);
    ready = true;
    struct Case {
        int watched;
        bool force, offered;
    };
    // Forcing skips the waiting time but not the ready check. Without it more than 300 seconds
    // must have passed, so 300 is refused and 301 is offered.
    for (Case c : {Case{0, true, true}, Case{300, false, false}, Case{301, false, true}}) {
        user()->setWatchSeconds(c.watched);
        EXPECT_EQ(user()->isPlayRewardedVideo(c.force), c.offered) << c.watched;
    }
    EXPECT_EQ(cacheRequests, 1);
}

}  // namespace
