// The time-over popup: its offer per store, the gem path, the video path with its booking
// on the server, and the gem count kept current.

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "data/PaymentConfig.h"
#include "data/PaymentInfo.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/net/TestHost.h"
#include "game/popups/StagePopupFixture.h"
#include "net/NetworkHandler.h"
#include "popups/stage/OutOfPopup.h"
#include "popups/stage/StageEconomy.h"
#include "support/EngineTest.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

class OutOfPopupTest : public StagePopupTest {
  protected:
    void SetUp() override {
        StagePopupTest::SetUp();
        // price() reads the product from this table and dereferences the result, so it has to be
        // filled before a test asks for it.
        PaymentConfig::initPayment();
        setProfile(R"({"coin":1234})");
    }
    OutOfPopup* open(int stage, bool flag) {
        // The callback is attached after the popup is shown. Results gather in the fixture, so
        // they can still be read when the popup has closed.
        OutOfPopup* popup = show(OutOfPopup::create(POPUP_TIME_OVER, stage, flag));
        popup->setCallback([this](Result r) { results.push_back(r); });
        return popup;
    }
    static int price() { return PaymentConfig::getPaymentInfo(OutOfPopup::ONE_MORE_KEY)->gem; }

    // A fixture member, so the host channel is in place before SetUp runs and stays until after
    // TearDown.
    nettest::TestHost host;
    std::vector<Result> results;
};

// On amazon there is no watch button even with a video ready, and the gem button sits lower, at
// -17 instead of 5. On the other two stores the watch button is there either way, and readiness
// decides whether it is enabled.
TEST_F(OutOfPopupTest, TheOfferFollowsTheStoreAndTheVideosReadiness) {
    const struct {
        const char* store;
        bool videoReady;
        float gemY;
        bool watch;
    } cases[] = {
        {"amazon", true, -17.f, false}, {"google", false, 5.f, true}, {"apple", true, 5.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        host.store = c.store;
        // The placement name is checked too, so asking about another placement counts as not
        // ready.
        StageEconomy::m_IsVideoReady = [&c](const std::string& placement) {
            return placement == "rewarded_video" && c.videoReady;
        };
        auto popup = OutOfPopup::create(POPUP_TIME_OVER, 9, false);
        SpriteButton* gem = popup->getButton(OutOfPopup::TAG_GEM_BUTTON);
        ASSERT_NE(gem, nullptr);
        expectNear(gem->getPosition(), {162.f, c.gemY});
        EXPECT_EQ(gem->getTextBox()->getText(), std::to_string(price()));
        EXPECT_EQ(gem->getParam(), OutOfPopup::ONE_MORE_KEY);
        SpriteButton* watch = popup->getButton(OutOfPopup::TAG_WATCH_BUTTON);
        ASSERT_EQ(watch != nullptr, c.watch);
        if (watch) {
            expectNear(watch->getPosition(), {162.f, -47.f});
            EXPECT_EQ(watch->isEnabled(), c.videoReady);
        }
        // The count is shown with a thousands separator, while the price is compared as plain
        // digits.
        EXPECT_EQ(popup->getGemCount()->getText(), "1,234");
    }
}

TEST_F(OutOfPopupTest, TooFewGemsOpenTheShopAndEnoughBuyTheOneMoreChance) {
    int shops = 0;
    std::vector<PaymentInfo*> bought;
    std::function<void()> grant;
    StageEconomy::m_OpenGemShop = [&] { ++shops; };
    // The purchase is held open: the popup's granted callback is stored and run later by the test,
    // which makes the time between asking and granting visible.
    StageEconomy::m_BuyWithGems = [&](PaymentInfo* product, std::function<void()> granted) {
        bought.push_back(product);
        grant = std::move(granted);
    };
    // One gem short of the price, the tightest case that must lead to the shop.
    setProfile("{\"coin\":" + std::to_string(price() - 1) + "}");
    OutOfPopup* popup = open(9, true);
    tapNode(popup->getButton(OutOfPopup::TAG_GEM_BUTTON));
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(bought.empty());
    // The popup stays open behind the shop, since the player may come back with enough gems.
    EXPECT_FALSE(popup->isClosing());

    // Gems bought in the shop show at once.
    setProfile("{\"coin\":" + std::to_string(price()) + "}");
    // The profile changed while the popup was open, and the label must follow without the popup
    // being rebuilt.
    EXPECT_EQ(popup->getGemCount()->getText(), std::to_string(price()));
    popup->onGoldBuyHandler(OutOfPopup::ONE_MORE_KEY);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->key, OutOfPopup::ONE_MORE_KEY);
    // Asking for the purchase is not enough to close; the result is handed out after grant() has
    // run.
    EXPECT_FALSE(popup->isClosing());
    grant();
    wait(0.3f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].value, 9);
    EXPECT_EQ(results[0].extra, 1);
    EXPECT_TRUE(results[0].flag);
}

TEST_F(OutOfPopupTest, AWatchedVideoIsBookedBeforeItCounts) {
    StageEconomy::m_IsVideoReady = [](const std::string&) { return true; };
    std::function<void(bool)> finish;
    // Keeps the end-of-video callback, so the test can play both endings, first broken off and
    // then watched through, on the same popup.
    StageEconomy::m_PlayVideo = [&](const std::string& placement, std::function<void(bool)> done) {
        EXPECT_EQ(placement, "rewarded_video");
        finish = std::move(done);
    };
    OutOfPopup* popup = open(9, false);
    tapNode(popup->getButton(OutOfPopup::TAG_WATCH_BUTTON));
    ASSERT_TRUE(finish);
    EXPECT_NE(scene->getChildByTag(GameManager::PROGRESS_TAG), nullptr);

    // Not watched to the end: the progress goes, nothing is sent.
    finish(false);
    EXPECT_EQ(scene->getChildByTag(GameManager::PROGRESS_TAG), nullptr);
    EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue());

    finish(true);
    const auto& queue = NetworkHandler::getInstance()->getQueue();
    // No frame has run since the video ended, so the booking is still waiting in the queue and can
    // be inspected.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->getCommand(), "stage/postStageAdsItem");
    const rapidjson::Document& params = queue[0]->getParams();
    EXPECT_STREQ(params["stage"].GetString(), "9");
    EXPECT_STREQ(params["item"].GetString(), "10");

    const struct {
        bool success;
        const char* answer;
        bool counts;
    } answers[] = {{false, "{}", false},
                   {true, R"({"packet_status":200})", false},
                   {true, R"({"result":1})", false},
                   {true, R"({"packet_status":0})", true}};
    // The answers are handed to the handler directly. The one that counts must come last because
    // it closes the popup. A successful transfer is not enough: packet_status has to be present
    // and 0, so 200 and a bare result are both refused.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        rapidjson::Document doc;
        doc.Parse(a.answer);
        popup->onAdsItemHandler(a.success, doc);
        EXPECT_EQ(popup->isClosing(), a.counts);
    }
    wait(0.3f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].value, 9);
    EXPECT_TRUE(results[0].flag);
}

TEST_F(OutOfPopupTest, WithoutAReadyVideoTheWatchButtonDoesNothing) {
    int plays = 0;
    StageEconomy::m_PlayVideo = [&](const std::string&, std::function<void(bool)>) { ++plays; };
    OutOfPopup* popup = open(9, false);
    tapNode(popup->getButton(OutOfPopup::TAG_WATCH_BUTTON));
    // The handler is also called directly, because a disabled button alone would hide a missing
    // readiness check inside it.
    popup->onWatchAdHandler(OutOfPopup::ONE_MORE_KEY);
    EXPECT_EQ(plays, 0);
    EXPECT_FALSE(popup->isClosing());
    // The close button hands no result.
    tapNode(popup->getButton(OutOfPopup::TAG_CLOSE));
    wait(0.3f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].value, 0);
    EXPECT_FALSE(results[0].flag);
}

}  // namespace
