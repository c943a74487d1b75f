// Store and gem purchases end to end: the purchase flow, the real game server on loopback
// checking signed receipts, and a host whose reports the tests send.

#include <gtest/gtest.h>

#include "account/NoticePopup.h"
#include "account/SystemPopup.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/platform/UserDefault.h"
#include "game/shop/ShopFixture.h"
#include "net/NetworkHandler.h"
#include "net/SessionPopups.h"
#include "popups/stage/StageEconomy.h"
#include "shop/IapUtil.h"
#include "shop/ShopLinks.h"
#include "ui/PopupType.h"

namespace {

// Each product key here is 13 characters long. The refused-receipt test relies on that when it
// swaps one key for another inside a signed receipt.
constexpr char kPack100[] = "5ab637adb743b";
constexpr char kPack310[] = "5ab637d3a2052";
constexpr char kFilms5[] = "5dc9964a531c0";
constexpr char kFilms10[] = "5dc9968ef00e7";
// The balance a fresh player has after connecting; the expected balances below are built from it.
// It also sets up the gem test: 50 minus 25 leaves 25, too little for the 45-gem purchase.
constexpr int kStartCoin = 50;

class IapUtilTest : public ShopTest {
  protected:
    void SetUp() override {
        // The base set-up has to run before connecting. If the balance is not 50, the fatal
        // assertion keeps the test body from running, so later sums cannot fail for the wrong
        // reason.
        ShopTest::SetUp();
        connect();
        ASSERT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin);
    }
    // Starts a store purchase whose grants are counted.
    void buy(const char* product) {
        // The callback captures the fixture and bumps its counter, so a test can tell a grant
        // reported to the caller from gems merely arriving in the balance.
        IapUtil::getInstance()->buyProduct(
            product, [this] { ++granted; }, IapUtil::PAY_STORE, 0);
    }
    bool progressShown() const {
        return GameManager::getInstance()->getCurrentScene()->getChildByTag(
                   GameManager::PROGRESS_TAG) != nullptr;
    }
    // Counts callbacks, not gems. GoogleTest builds a new fixture for each test, so it starts at 0
    // each time, but it carries over between the cases of a table inside one test.
    int granted = 0;
};

TEST_F(IapUtilTest, AStorePurchaseIsRecordedUntilTheServerGrantsItOnce) {
    IapUtil* iap = IapUtil::getInstance();
    buy(kPack100);
    ASSERT_EQ(hostCalls, std::vector<std::string>{"buyInapp:5ab637adb743b"});
    EXPECT_TRUE(iap->isBusy());
    EXPECT_TRUE(progressShown());
    // A second purchase while the first is under way is ignored for good.
    int second = 0;
    // The second callback has its own counter. An unchanged number of host calls shows the store
    // was not asked, and the counter still being 0 at the end shows the purchase was not merely
    // postponed.
    iap->buyProduct(
        kPack310, [&] { ++second; }, IapUtil::PAY_STORE, 0);
    EXPECT_EQ(hostCalls.size(), 1u);

    // Kept in a variable because the identical report is sent a second time at the end of the
    // test.
    const std::string report = receiptJson("GGDEV.0001", kPack100);
    onHostPurchaseReport(IapUtil::CODE_PURCHASED, report);
    // Recorded before the server is asked, so a cut-off verification can be replayed.
    EXPECT_NE(pendingRecord().find("GGDEV.0001||"), std::string::npos);
    // The fields of the record are joined by "||", so the order id is looked for with a separator
    // after it and the product with one before it. Both checks must come before settling, since a
    // granted purchase clears the record.
    EXPECT_NE(pendingRecord().find("||5ab637adb743b"), std::string::npos);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(iap->isBusy());
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(pendingRecord(), "");
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin + 100);
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getKind(), POPUP_PAYMENT_SUCCESS);
    // The callback runs when the notice has closed itself.
    EXPECT_EQ(granted, 0);
    // Waits half a second past the notice's own delay, because the callback is tied to the closing
    // and not to the server's answer.
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(second, 0);

    // The store reporting the same order again grants nothing more.
    onHostPurchaseReport(IapUtil::CODE_PURCHASED, report);
    ASSERT_TRUE(settle());
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(pendingRecord(), "");
    // Asks the server for its balance: 50 + 100 = 150. The client's counter alone would not show a
    // second grant made on the server.
    EXPECT_EQ(serverCoin(), kStartCoin + 100);
}

// The first three cases are failure codes with no receipt. The last two carry success codes with a
// payload that cannot be used, and must end the same way. No settling is needed, because the shop
// is freed while the report is being handled.
TEST_F(IapUtilTest, AFailedDeclinedCancelledOrUnreadableReportFreesTheShopAndGrantsNothing) {
    const struct {
        const char* what;
        int code;
        const char* json;
    } cases[] = {
        {"declined", IapUtil::CODE_FAILED, ""},
        {"store unavailable", IapUtil::CODE_UNAVAILABLE, ""},
        {"cancelled", IapUtil::CODE_CANCELLED, ""},
        {"unreadable purchase", IapUtil::CODE_PURCHASED, "{\"orderid\":"},
        {"restore that is no object", IapUtil::CODE_RESTORED, "[1,2]"},
    };
    IapUtil* iap = IapUtil::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host calls pile up over the cases, so each case compares with the count before it: 0
        // becomes 1, then 1 becomes 2. A shop left busy by the previous case would ignore the
        // purchase and fail here.
        const std::size_t asked = hostCalls.size();
        buy(kPack100);
        ASSERT_EQ(hostCalls.size(), asked + 1);
        onHostPurchaseReport(c.code, c.json);
        EXPECT_FALSE(iap->isBusy());
        EXPECT_FALSE(progressShown());
        ASSERT_EQ(notices().size(), 1u);
        EXPECT_EQ(notices()[0]->getKind(), POPUP_PAYMENT_FAIL);
        // The notice must be gone before the next case, which again expects exactly one.
        wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
        EXPECT_TRUE(notices().empty());
        EXPECT_EQ(pendingRecord(), "");
        // An empty queue shows that no verification request was left for the server.
        EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue());
    }
    // A cancel the store reports with no purchase under way says nothing; the price list
    // is ignored.
    onHostPurchaseReport(IapUtil::CODE_CANCELLED, "");
    onHostPurchaseReport(IapUtil::CODE_PRICES, "[]");
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(serverCoin(), kStartCoin);
}

TEST_F(IapUtilTest, AReceiptTheServerRefusesShowsTheFailureAndStaysRecorded) {
    buy(kPack100);
    // The receipt is signed for the 100-gem pack first and altered afterwards. The replacement is
    // also 13 characters long, so the JSON stays readable and the refusal comes from the server,
    // not from parsing.
    std::string forged = receiptJson("GGDEV.0002", kPack100);
    // Another product after signing.
    forged.replace(forged.find(kPack100), 13, "5ab638690fda8");
    onHostPurchaseReport(IapUtil::CODE_PURCHASED, forged);
    // Settling succeeds here although the purchase fails: a refusal is an answer, and it ends the
    // request.
    ASSERT_TRUE(settle());
    EXPECT_FALSE(IapUtil::getInstance()->isBusy());
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getKind(), POPUP_PAYMENT_FAIL);
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin);
    // A refusal may be passing; the record stays for the next start.
    EXPECT_NE(pendingRecord().find("GGDEV.0002"), std::string::npos);
}

TEST_F(IapUtilTest, GemPurchasesAreChargedByTheServerAndRefusedWhenTooDear) {
    IapUtil* iap = IapUtil::getInstance();
    UserInfo* user = UserInfo::getInstance();
    // Lives are compared with the count at the start, so the test does not depend on how many a
    // new player has.
    const int lives = user->getLife();
    iap->buyProduct(
        kFilms5, [this] { ++granted; }, IapUtil::PAY_GEMS, 0);
    // Paying with gems bypasses the store; the request goes to the game server alone.
    EXPECT_TRUE(hostCalls.empty());
    ASSERT_TRUE(settle());
    // Unlike a store purchase, a gem purchase shows no success notice, so the callback has already
    // run once the request settles and no wait is needed.
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(user->getCoin(), kStartCoin - 25);
    EXPECT_EQ(user->getLife(), lives + 5);
    // 45 gems with 25 left: refused, counters as the server has them, no grant.
    iap->buyProduct(
        kFilms10, [this] { ++granted; }, IapUtil::PAY_GEMS, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(iap->isBusy());
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0]->getKind(), POPUP_PAYMENT_FAIL);
    EXPECT_EQ(user->getCoin(), kStartCoin - 25);
    EXPECT_EQ(user->getLife(), lives + 5);
    EXPECT_EQ(serverCoin(), kStartCoin - 25);
}

TEST_F(IapUtilTest, APurchaseIsGrantedOnceThroughALostConnection) {
    server::FaultPlan faults;
    // Applied, then the answer is lost, most of the time.
    faults.drop = 0.7;
    // Only the purchase command is listed for faults, so the connection made next is not their
    // target.
    faults.commands = {"payment/postBuyProduct"};
    // A fixed seed makes the run of losses repeatable.
    faults.seed = 11;
    startServer(faults);
    connect();
    buy(kPack100);
    onHostPurchaseReport(IapUtil::CODE_PURCHASED, receiptJson("GGDEV.0003", kPack100));
    // The longer limit leaves time for repeated attempts, since about seven answers in ten are
    // dropped.
    ASSERT_TRUE(settle(60.0));
    // Without this check the test could pass on a run where no answer was lost.
    EXPECT_GT(server->faultsInjected(), 0u);
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin + 100);
    EXPECT_EQ(notices().size(), 1u);
    EXPECT_EQ(pendingRecord(), "");
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_EQ(granted, 1);
    startServer();
    // The balance is read from a server started again without faults: 50 + 100 = 150, however many
    // times the request was sent.
    EXPECT_EQ(serverCoin(), kStartCoin + 100);
}

TEST_F(IapUtilTest, APurchaseCutOffByARestartIsReplayedAndGrantedOnce) {
    const struct {
        const char* what;
        bool serverApplied;
    } cases[] = {{"killed before the request went out", false},
                 {"killed after the server applied it", true}};
    // The player is kept across both cases, so the expected balance grows from 50 to 150 and then
    // to 250.
    int expected = kStartCoin;
    // Incremented before use, giving orders GGDEV.0011 and GGDEV.0012. The ids must differ,
    // because an order already granted adds nothing when it is sent again.
    int order = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.serverApplied) {
            server::FaultPlan faults;
            // Losing every answer holds the client in the state between the server's grant and the
            // news of it, with the record still in place.
            faults.drop = 1.0;
            faults.commands = {"payment/postBuyProduct"};
            startServer(faults);
            connect();
        }
        buy(kPack100);
        onHostPurchaseReport(IapUtil::CODE_PURCHASED,
                             receiptJson("GGDEV.00" + std::to_string(++order), kPack100));
        if (c.serverApplied) {
            // The first fault marks the moment the purchase has been applied. The server is then
            // replaced by one without faults, so that the replay can get its answer.
            ASSERT_TRUE(runUntil([&] { return server->faultsInjected() > 0; }));
            startServer();
        }
        // With no record there would be nothing to replay, and the rest of the case would prove
        // nothing.
        ASSERT_NE(pendingRecord(), "");
        restartApp();
        expected += 100;
        EXPECT_EQ(UserInfo::getInstance()->getCoin(), expected);
        EXPECT_EQ(pendingRecord(), "");
        // Nothing of the earlier run is granted to this one.
        ASSERT_EQ(notices().size(), 1u);
        EXPECT_EQ(notices()[0]->getKind(), POPUP_PAYMENT_SUCCESS);
        wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
        // The callback belonged to the run that was cut off. The replay brings the gems and the
        // notice but has no caller to tell.
        EXPECT_EQ(granted, 0);
        // The next start finds nothing to replay.
        restartApp();
        EXPECT_EQ(UserInfo::getInstance()->getCoin(), expected);
        EXPECT_TRUE(notices().empty());
    }
}

TEST_F(IapUtilTest, OnlyAWellFormedRecordIsReplayed) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // One record has four fields and the other six; both are turned down.
    for (const char* record : {"a||b||c||d", "a||b||c||d||e||f"}) {
        store->setStringForKey(KEY_PAYMENT_INFO, record);
        IapUtil::getInstance()->inappCheck();
        EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue()) << record;
        // A record that is not replayed is left as it was, not erased.
        EXPECT_EQ(store->getStringForKey(KEY_PAYMENT_INFO), record);
    }
}

TEST_F(IapUtilTest, ARestoreSendsItsOwnProductEvenDuringAnotherPurchase) {
    IapUtil* iap = IapUtil::getInstance();
    buy(kPack310);
    // The store hands over an earlier sale while the new one waits for the player.
    onHostPurchaseReport(IapUtil::CODE_RESTORED, receiptJson("GGDEV.0020", kPack100));
    ASSERT_TRUE(settle());
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin + 100);
    EXPECT_TRUE(iap->isBusy());
    // The restore takes its product from its own receipt. The purchase under way keeps its
    // product, its busy state and its callback.
    EXPECT_EQ(iap->getProductCode(), kPack310);
    // Then the new sale itself: its own callback, its own gems.
    onHostPurchaseReport(IapUtil::CODE_PURCHASED, receiptJson("GGDEV.0021", kPack310));
    ASSERT_TRUE(settle());
    // Two sales have been granted by now, so two closing delays are waited out before the
    // callbacks are counted.
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(iap->isBusy());
    // Both sales count once: 50 + 100 + 310 = 460.
    EXPECT_EQ(serverCoin(), kStartCoin + 100 + 310);
}

TEST_F(IapUtilTest, ASaleHandedOverBeforeTheConnectionWaitsForIt) {
    // The store hands over a sale at start-up, before the player has connected.
    NetworkHandler::destroyInstance();
    // Dropping the singletons makes the next access build new ones with no session, as at
    // start-up. The network is initialised afterwards but not yet connected.
    IapUtil::destroyInstance();
    UserInfo::destroyInstance();
    NetworkHandler::getInstance()->initNetwork();
    IapUtil::getInstance()->init();
    onHostPurchaseReport(IapUtil::CODE_RESTORED, receiptJson("GGDEV.0030", kPack100));
    // Without a session the sale is only recorded and nothing is queued. Connecting then replays
    // the record, which is why the balance is right as soon as that returns.
    EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue());
    EXPECT_NE(pendingRecord().find("GGDEV.0030"), std::string::npos);
    connect();
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin + 100);
    EXPECT_EQ(pendingRecord(), "");
}

TEST_F(IapUtilTest, TheStagePopupsBuyAndWatchThroughTheShop) {
    // This fills the hooks through which the stage popups reach the shop, so it must come before
    // either hook is called.
    ShopLinks::install();
    int chances = 0;
    StageEconomy::m_BuyWithGems(PaymentConfig::getPaymentInfo("k_5ab50654c79a5"),
                                [&] { ++chances; });
    ASSERT_TRUE(settle());
    EXPECT_EQ(chances, 1);
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), kStartCoin - 39);
    EXPECT_TRUE(StageEconomy::isVideoReady("rewarded_video"));
    // Starts at -1 so that a callback that never ran differs from one that reported no reward,
    // which would give 0.
    int rewarded = -1;
    StageEconomy::m_PlayVideo("rewarded_video", [&](bool r) { rewarded = r ? 1 : 0; });
    EXPECT_EQ(hostCalls.back(), "playAds:rewarded_video");
    onHostAdsReport("rewarded_video", 4, 1, 0);
    EXPECT_EQ(rewarded, 1);
    // The hooks are static and would otherwise outlive this test.
    StageEconomy::clear();
}

TEST_F(IapUtilTest, TheRestartPromptFreesAPurchaseWhoseReportNeverCame) {
    IapUtil* iap = IapUtil::getInstance();
    buy(kPack100);
    ASSERT_TRUE(iap->isBusy());
    engine::RefPtr<SystemPopup> restart =
        SystemPopup::create(SessionPopups::POPUP_LOST_INTERNET, "", nullptr);
    GameManager::getInstance()->showPopup(restart, true);
    // Called directly in place of a tap on the prompt. No store report has arrived, so the reload
    // alone has to free the shop.
    restart->onReload();
    EXPECT_FALSE(iap->isBusy());
    buy(kPack310);
    // A shop still busy would have ignored this purchase, and the last host call would still name
    // the 100-gem pack.
    EXPECT_EQ(hostCalls.back(), "buyInapp:5ab637d3a2052");
}

}  // namespace
