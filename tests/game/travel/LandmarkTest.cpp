// Landmarks announced and their gift chosen, against the real game server.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "app/GameConfig.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "episode/EpisodeMain.h"
#include "game/travel/TravelFixture.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "travel/AllLandMark.h"
#include "travel/GiftGroup.h"
#include "travel/LandMarkAchieved.h"
#include "travel/LandMarkGift.h"
#include "travel/LandMarkReward.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

class LandmarkTest : public TravelFixture {
  protected:
    void SetUp() override {
        TravelFixture::SetUp();
        addPicture("images/popup/stage/frame_landmark.png", 100, 100);
        addPicture("images/popup/stage/cbg_03.png", 100, 100);
        addPicture("images/popup/stage/cbg_04.png", 100, 100);
        addPicture("images/popup/stage/gift_box.png", 314, 203);
        addPicture("images/common/btn/btn_goto.png", 180, 60);
    }
    using Make = std::function<engine::RefPtr<NetworkRequest>(NetworkRequest::Callback)>;
    // Sends a command through the queue and waits for its answer.
    rapidjson::Document call(const Make& make) {
        // Runs until the callback has set done. The answer is copied with out's own allocator, so
        // the returned document does not depend on the one lent to the callback. The wait is
        // checked with EXPECT because the ASSERT macros return without a value and do not compile
        // in a function like this one.
        rapidjson::Document out;
        bool done = false;
        NetworkHandler::getInstance()->sendRequest(make([&](bool, rapidjson::Document& a) {
            out.CopyFrom(a, out.GetAllocator());
            done = true;
        }));
        EXPECT_TRUE(runUntil([&] { return done; }));
        return out;
    }
    // The first city's four landmarks played and booked, then the profile reloaded.
    void buildLandmarks() {
        for (int l = 1; l <= 4; ++l) {
            // The order matters: start the landmark, let 20 s pass on the server's clock, then
            // book it. Four rounds move that clock on by 80 s in all.
            rapidjson::Document start =
                call([l](auto cb) { return ServerCommand::postStageStart(l, true, cb); });
            ASSERT_EQ(start["packet_status"].GetInt(), 0);
            clock->fetch_add(20);  // a landmark takes the server's plausible time
            rapidjson::Document built =
                call([l](auto cb) { return ServerCommand::postLandmarkCompleted(l, 1, 5, cb); });
            ASSERT_EQ(built["packet_status"].GetInt(), 0);
        }
        reload();
    }
    void reload() {
        rapidjson::Document all = call([](auto cb) { return ServerCommand::getUserInfoAll(cb); });
        UserInfo::getInstance()->setUserinfoAll(all);
    }
    engine::RefPtr<LandMarkReward> openReward() {
        auto popup = LandMarkReward::create(1);
        EXPECT_NE(popup, nullptr);
        closed = false;
        popup->setCallback([this](Result) { closed = true; });
        GameManager::getInstance()->showPopup(popup, false);
        wait(0.6f);
        return popup;
    }
    // The server's clock, moved by the test.
    void startAt20Stages() {
        startServer([this](server::ServerConfig& c) {
            // Starts the player with 20 stages at three stars. The clock lambda keeps its own copy
            // of the shared pointer, so the counter stays alive as long as the server's config
            // holds the lambda.
            c.startProgress = server::StartProgress{20, 3};
            c.clock = [now = clock] { return now->load(); };
        });
    }
    std::shared_ptr<std::atomic<std::int64_t>> clock =
        std::make_shared<std::atomic<std::int64_t>>(1709726400);
    bool closed = false;
};

TEST_F(LandmarkTest, TheGiftIsChosenOnceAndGrantedOnce) {
    startAt20Stages();
    call([](auto cb) { return ServerCommand::postItemUnlock(cb); });
    buildLandmarks();
    // Read after buildLandmarks has reloaded the profile, so it is the server's own count before
    // the gift.
    const int hintsBefore = UserInfo::getInstance()->getHint();
    auto popup = openReward();
    for (int p = 1; p <= LandMarkReward::GIFTS; ++p) {
        ASSERT_NE(popup->getGift(p), nullptr);
        const int n = popup->getGift(p)->getHintCount();
        EXPECT_TRUE(n == 2 || n == 3) << n;
        EXPECT_TRUE(popup->getGift(p)->isEnabled());
    }
    EXPECT_FALSE(popup->getOkButton()->isEnabled());
    // The choice is recorded and all the boxes are disabled straight after the tap, so a second
    // box cannot be picked while the answer is on its way.
    tap(popup->getGift(2));
    EXPECT_EQ(popup->getChosen(), 2);
    for (int p = 1; p <= LandMarkReward::GIFTS; ++p) {
        EXPECT_FALSE(popup->getGift(p)->isEnabled()) << p;  // no second choice
    }
    // Box 1 was not chosen, so its opening shows that the answer has come and the boxes are being
    // revealed; only then can the hint counts be checked.
    ASSERT_TRUE(runUntil([&] { return popup->getGift(1)->isOpen(); }));
    const int chosen = popup->getGift(2)->getHintCount();
    EXPECT_EQ(popup->getChosenHints(), chosen);
    // With 5 hints before and a box of 3 this must read 8. The profile is not reloaded first, so
    // the gift has to reach UserInfo through the popup's own request.
    EXPECT_EQ(UserInfo::getInstance()->getHint(), hintsBefore + chosen);
    EXPECT_EQ(UserInfo::getInstance()->findEpisode(1)->getRewardHint(), chosen);
    EXPECT_TRUE(popup->getOkButton()->isEnabled());
    EXPECT_EQ(popup->getMessage()->getText(), "Well done!");
    for (int p = 1; p <= LandMarkReward::GIFTS; ++p) {
        EXPECT_TRUE(popup->getGift(p)->isOpen());
        EXPECT_NE(popup->getGift(p)->getItemNode(), nullptr);
    }
    wait(1.2f);
    EXPECT_EQ(popup->getGift(2)->getItemNode()->getPosition(), engine::Vec2(0.f, 50.f));
    EXPECT_EQ(popup->getGift(1)->getItemNode()->getPosition(), engine::Vec2(0.f, 0.f));
    tap(popup->getOkButton());
    wait(0.5f);
    EXPECT_TRUE(closed);

    // Opened again: the boxes stay shut and the OK button is ready; the server gives no more.
    auto again = openReward();
    for (int p = 1; p <= LandMarkReward::GIFTS; ++p) {
        EXPECT_FALSE(again->getGift(p)->isEnabled());
    }
    EXPECT_TRUE(again->getOkButton()->isEnabled());
    // Asks the server for box 3 directly, past the disabled buttons. The reload then shows the
    // same hints and the same reward, so the first choice stands.
    call([](auto cb) { return ServerCommand::postLandmarkReward(1, 3, cb); });
    reload();
    EXPECT_EQ(UserInfo::getInstance()->getHint(), hintsBefore + chosen);
    EXPECT_EQ(UserInfo::getInstance()->findEpisode(1)->getRewardHint(), chosen);
}

TEST_F(LandmarkTest, ARefusedGiftStaysOpen) {
    // No landmark built: the server refuses the gift.
    startAt20Stages();
    auto popup = openReward();
    tap(popup->getGift(1));
    // On a refusal the popup closes by itself, with no tap on OK. The RefPtr still holds it, so
    // its box can be looked at afterwards.
    ASSERT_TRUE(runUntil([&] { return closed; }));
    EXPECT_EQ(UserInfo::getInstance()->findEpisode(1)->getRewardHint(), 0);
    EXPECT_FALSE(popup->getGift(1)->isOpen());
}

TEST_F(LandmarkTest, AllLandmarksHandsItsCityToTheGiftAndNamesFallBack) {
    // City 2 owns landmarks 5 to 8, four per city. Only 5 has an English name; 6 has just a German
    // one and 8 is a list instead of an object, and both of these show the word Landmark.
    GameConfig::getInstance()->loadStageTables(
        "{}", R"({"5":"{\"en\":\"Harbour\"}","6":"{\"de\":\"Nur\"}","7":"","8":"[1]"})");
    loadProfile(R"({"episodes":[{"episode":1},{"episode":2}]})");
    auto popup = AllLandMark::create(2);
    ASSERT_NE(popup, nullptr);
    Result result;
    popup->setCallback([&](Result r) {
        result = r;
        closed = true;
    });
    GameManager::getInstance()->showPopup(popup, false);
    wait(0.6f);
    const char* names[] = {"Harbour", "Landmark", "Landmark", "Landmark"};
    for (int u = 0; u < 4; ++u) {
        auto* name = dynamic_cast<TextBox*>(popup->getContentByTag(AllLandMark::TAG_NAME + u));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getText(), names[u]) << u;
    }
    tap(popup->getGoButton());
    wait(0.5f);
    EXPECT_TRUE(closed);
    // The Go button hands back the city the popup was created with, 2, together with a set flag.
    EXPECT_EQ(result.value, 2);
    EXPECT_TRUE(result.flag);
}

TEST_F(LandmarkTest, ABuiltLandmarkNewToThePlayerIsAnimatedOnTheMap) {
    struct Case {
        const char* landmarks;
        int animated;
    };
    // A landmark counts as new when the profile has no record of it or one with 0 stars; a record
    // with 3 stars means it was built before, and nothing is animated.
    const Case cases[] = {
        {"[]", 1}, {R"([{"stage":1,"star":0}])", 1}, {R"([{"stage":1,"star":3}])", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.landmarks);
        // Gives each case a fresh queue, so that a request left from the case before cannot upset
        // the count of exactly one below.
        NetworkHandler::destroyInstance();
        loadProfile(std::string(R"({"episodes":[{"episode":1}],"landmarks":)") + k.landmarks + "}");
        // The member is static, so the 1 left by the second case would otherwise still be there
        // when the third expects 0.
        EpisodeMain::m_UpdateLandmark = 0;
        auto popup = LandMarkAchieved::create(1);
        ASSERT_NE(popup, nullptr);
        GameManager::getInstance()->showPopup(popup, false);
        // Entering the scene books the landmark as a landmark play with three stars.
        const auto& queue = NetworkHandler::getInstance()->getQueue();
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0]->getCommand(), "stage/postStageCompleted");
        const rapidjson::Document& params = queue[0]->getParams();
        EXPECT_STREQ(params["stage"].GetString(), "1");
        EXPECT_STREQ(params["star"].GetString(), "3");
        EXPECT_STREQ(params["gametype"].GetString(), "2");
        rapidjson::Document answer;
        answer.Parse(R"({"packet_status":0})");
        popup->onRequestCompleted(true, answer);
        EXPECT_EQ(EpisodeMain::m_UpdateLandmark, k.animated);
        popup->onClose();
        wait(0.5f);
    }
    EpisodeMain::m_UpdateLandmark = 0;
}

}  // namespace
