// The gem, film and hint shops as the player meets them: their cards from the catalogue,
// purchases through the real server and the store the test drives, the video card, and the
// gem shop against its stored picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "account/NoticePopup.h"
#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/scene/LayerColor.h"
#include "game/shop/ShopFixture.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/AdsUtil.h"
#include "shop/GoldBuyItem.h"
#include "shop/GoldBuyPopup.h"
#include "shop/IapUtil.h"
#include "shop/ItemBuyPopup.h"
#include "shop/LifeBuyPopup.h"
#include "shop/ShopUi.h"
#include "text/StringUtil.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace {

// Connects before each test, so the tests begin with a profile loaded from the server: full lives
// and 50 gems, the amount the sums below start from.
class ShopPopupTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        connect();
    }
    // A null node or one of another class gives a marker text, so a missing label shows up as a
    // readable mismatch rather than a crash.
    static std::string textOf(engine::Node* node) {
        auto* box = dynamic_cast<TextBox*>(node);
        return box ? box->getText() : "<no text>";
    }
    static std::string captionOf(SpriteButton* button) {
        return button && button->getTextBox() ? button->getTextBox()->getText() : "<none>";
    }
};

// Static functions only, so it needs neither the fixture nor a server.
TEST(ShopUiTest, DiamondPicturesFollowTheAmount) {
    // Each limit is tried from both sides: 199 still gets the first picture and 200 the second,
    // and so on up to 4000.
    const struct {
        int amount;
        const char* picture;
    } cases[] = {{0, "dia1"},    {199, "dia1"},  {200, "dia2"},  {499, "dia2"},
                 {500, "dia3"},  {999, "dia3"},  {1000, "dia4"}, {1999, "dia4"},
                 {2000, "dia5"}, {3999, "dia5"}, {4000, "dia6"}, {6100, "dia6"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShopUi::getDiamondPicture(c.amount),
                  std::string("images/common/icon/") + c.picture + ".png")
            << c.amount;
    }
    EXPECT_EQ(GoldBuyItem::getBadgePicture("k_5ab637fa25fb7"), "images/popup/shop/icon_hot.png");
    EXPECT_EQ(GoldBuyItem::getBadgePicture("k_5ab6381d31bd1"), "images/popup/shop/icon_top.png");
    EXPECT_EQ(GoldBuyItem::getBadgePicture("k_5ab638690fda8"), "images/popup/shop/icon_best.png");
    EXPECT_EQ(GoldBuyItem::getBadgePicture("k_5ab637adb743b"), "");
    EXPECT_EQ(ItemBuyPopup::getSaleText(6), "30%");
    // The argument is the seconds already passed of a 180-second wait. At 60 there are 180 - 60 =
    // 120 left, at 180 none, and 181 must stop at zero instead of going to -1.
    EXPECT_EQ(LifeBuyPopup::getCountdownText(181), "00:00");
    EXPECT_EQ(LifeBuyPopup::getCountdownText(180),
              StringUtil::getSecondToTimeString(0, true, false));
    EXPECT_EQ(LifeBuyPopup::getCountdownText(60),
              StringUtil::getSecondToTimeString(120, true, false));
}

// Walks from the short list to the full one and back. The cards are fetched again after each
// switch, because the list has a different set of them.
TEST_F(ShopPopupTest, TheGemShopSwitchesBetweenTheShortAndTheFullList) {
    GoldBuyPopup* shop = show(GoldBuyPopup::create());
    // Nothing bought yet: packs 1, 2 and 4, full width.
    std::vector<GoldBuyItem*> cards = shop->getItems();
    ASSERT_EQ(cards.size(), 3u);
    const int shortAmounts[] = {100, 310, 1130};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->getEntry()->amount, shortAmounts[i]);
        // Three cards around the middle: -197, 0 and 197.
        EXPECT_FLOAT_EQ(cards[i]->getPositionX(), 197.f * static_cast<float>(i) - 197.f);
        EXPECT_FLOAT_EQ(cards[i]->getContentSize().width, GoldBuyItem::FULL_WIDTH);
    }
    EXPECT_EQ(textOf(cards[0]->getChildByTag(GoldBuyItem::TAG_AMOUNT)), "100");
    EXPECT_EQ(captionOf(cards[0]->getPriceButton()), "0.99");
    // The third card, with 1130 gems, carries a badge and the first carries none, so a missing
    // badge means no node at all.
    EXPECT_NE(cards[2]->getChildByTag(GoldBuyItem::TAG_BADGE), nullptr);
    EXPECT_EQ(cards[0]->getChildByTag(GoldBuyItem::TAG_BADGE), nullptr);
    EXPECT_FLOAT_EQ(shop->getListButton()->getPositionX(), 270.f);
    EXPECT_EQ(captionOf(shop->getListButton()), "More");

    tapNode(shop->getListButton());
    cards = shop->getItems();
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_TRUE(shop->isExpanded());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Six narrower cards from -371 to 369, since 148 * 5 - 371 = 369. The list button moves
        // outwards from 270 to 417 to clear the wider row.
        EXPECT_FLOAT_EQ(cards[i]->getPositionX(), 148.f * static_cast<float>(i) - 371.f);
        EXPECT_FLOAT_EQ(cards[i]->getContentSize().width, GoldBuyItem::COMPACT_WIDTH);
    }
    EXPECT_EQ(cards[5]->getEntry()->amount, 6100);
    EXPECT_FLOAT_EQ(shop->getListButton()->getPositionX(), 417.f);
    EXPECT_FLOAT_EQ(shop->getCloseButton()->getPositionX(), 442.f);
    EXPECT_EQ(captionOf(shop->getListButton()), "Back");
    tapNode(shop->getListButton());
    EXPECT_EQ(shop->getItems().size(), 3u);
}

// The store name must match exactly, case included: "OneStore" still gets dollar prices. The name
// is set before each card is built, as the price caption is read from that new card.
TEST_F(ShopPopupTest, OnlyTheOneStoreShowsWonPrices) {
    for (const char* store : {"onestore", "OneStore", "amazon", ""}) {
        host->store = store;
        engine::RefPtr<GoldBuyItem> card =
            GoldBuyItem::create(PaymentConfig::getPaymentInfo("k_5ab637adb743b"), false);
        const bool won = std::string(store) == "onestore";
        EXPECT_EQ(captionOf(card->getPriceButton()), won ? "1,100" : "0.99") << store;
        EXPECT_EQ(ShopUi::getStorePriceIcon(),
                  won ? "images/common/icon/won_s.png" : "images/common/icon/dollar_s.png");
    }
}

// Goes through a refused and then a completed purchase in the same open shop. The shop outlives
// the success notice's arrival and closes only after the notice has had time to close itself.
TEST_F(ShopPopupTest, AGemPackBoughtInTheShopRaisesTheGemsAndClosesTheShop) {
    GoldBuyPopup* shop = show(GoldBuyPopup::create());
    tapNode(shop->getItems()[0]->getPriceButton());
    // The host gets the product id without the "k_" that the catalogue key has in front. The
    // receipt below must name the same id.
    ASSERT_EQ(hostCalls, std::vector<std::string>{"buyInapp:5ab637adb743b"});
    // A declined purchase leaves the shop open and free for another try.
    onHostPurchaseReport(IapUtil::CODE_FAILED, "");
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_FALSE(shop->isClosing());
    tapNode(shop->getItems()[0]->getPriceButton());
    // A second host call shows that the failure released the shop; a shop still waiting for the
    // first answer would have ignored the tap.
    ASSERT_EQ(hostCalls.size(), 2u);
    onHostPurchaseReport(IapUtil::CODE_PURCHASED, receiptJson("GGDEV.0100", "5ab637adb743b"));
    ASSERT_TRUE(settle());
    // The 50 gems at the start plus the pack's 100. The client's count is checked before
    // serverCoin, which reloads the profile and would hide a wrong local value.
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), 150);
    EXPECT_FALSE(shop->isClosing());
    wait(NoticePopup::AUTO_CLOSE_DELAY + 0.5f);
    EXPECT_TRUE(shown<GoldBuyPopup>().empty());
    EXPECT_EQ(serverCoin(), 150);
}

TEST_F(ShopPopupTest, TheFilmShopSellsLivesForGemsAndClosesWithTheStageToStart) {
    // Full lives: nothing to sell, it goes at once.
    engine::RefPtr<LifeBuyPopup> full = LifeBuyPopup::create(0, false);
    show(full);
    // The popup may be closing or already off the scene by now; the RefPtr keeps it alive so that
    // it can still be asked.
    EXPECT_TRUE(full->isClosing() || !full->getParent());
    spendLives();
    UserInfo* user = UserInfo::getInstance();
    const int lives = user->getLife();
    ASSERT_LT(lives, user->getLifeMax());
    Result closed;
    // Both arguments come back in the result when the popup closes: 12 as its value and true as an
    // extra of 1.
    engine::RefPtr<LifeBuyPopup> popup = LifeBuyPopup::create(12, true);
    popup->setCallback([&](Result r) { closed = r; });
    LifeBuyPopup* shop = show(popup);
    ASSERT_FALSE(shop->isClosing());
    // The video card, then the 5-, 10- and 20-film packs.
    for (int i = 0; i < 4; ++i) {
        engine::Node* card = shop->getContentByTag(LifeBuyPopup::TAG_FIRST_CARD + i);
        ASSERT_NE(card, nullptr);
        // Centres 155 apart: -232, -77, 78 and 233.
        EXPECT_FLOAT_EQ(card->getPositionX(), static_cast<float>(155 * i - 77 * 4 + 76));
    }
    EXPECT_EQ(captionOf(shop->getCardButton(1)), "25");
    EXPECT_EQ(captionOf(shop->getCardButton(3)), "80");
    EXPECT_EQ(textOf(shop->getCountdown()), LifeBuyPopup::getCountdownText(user->getLifeSeconds()));
    EXPECT_EQ(textOf(shop->getGemCounter()), "50");

    tapNode(shop->getCardButton(1));
    ASSERT_TRUE(settle());
    wait(0.5f);
    EXPECT_TRUE(closed.flag);
    EXPECT_EQ(closed.value, 12);
    EXPECT_EQ(closed.extra, 1);
    // Bought lives are not cut at the maximum. The stage start took three, so adding five ends
    // above full, unlike the lives earned from a video.
    EXPECT_EQ(user->getLife(), lives + 5);
    EXPECT_EQ(user->getCoin(), 25);
}

// The refusal happens on the client: no request is sent, and the film shop stays open under the
// gem shop.
TEST_F(ShopPopupTest, AFilmPackTooDearOpensTheGemShopAndBuysNothing) {
    spendLives();
    // 50 gems: the 20-film pack costs 80.
    engine::RefPtr<LifeBuyPopup> popup = LifeBuyPopup::create(0, false);
    LifeBuyPopup* shop = show(popup);
    const int coin = UserInfo::getInstance()->getCoin();
    ASSERT_LT(coin, 80);
    tapNode(shop->getCardButton(3));
    wait(0.6f);
    EXPECT_EQ(shown<GoldBuyPopup>().size(), 1u);
    // Checked before serverCoin, which sends a request of its own.
    EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue());
    EXPECT_FALSE(shop->isClosing());
    EXPECT_EQ(serverCoin(), coin);
}

TEST_F(ShopPopupTest, TheVideoCardGrantsLivesOncePerWatchedAd) {
    // Earned lives stop at the maximum: room for five.
    spendLives();
    // One stage start would leave room for only three lives. Two leave 20 - 6 = 14, so the five
    // from the video fit in full and give 19.
    spendLives();
    UserInfo* user = UserInfo::getInstance();
    const int lives = user->getLife();
    // Both unpaid cases come first, so a life granted by mistake shows in the count before the
    // paid one adds its five. A closed video pays only with flag1 set.
    const struct {
        const char* what;
        int state;
        int flag1;
        int gained;
    } cases[] = {
        {"closed early", AdsUtil::STATE_CLOSED, 0, 0},
        {"could not show", AdsUtil::STATE_NO_RESULT, 0, 0},
        {"watched", AdsUtil::STATE_CLOSED, 1, 5},
    };
    int expected = lives;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Result closed;
        engine::RefPtr<LifeBuyPopup> popup = LifeBuyPopup::create(0, false);
        popup->setCallback([&](Result r) { closed = r; });
        LifeBuyPopup* shop = show(popup);
        ASSERT_TRUE(shop->getCardButton(0)->isEnabled());
        // Empties the record so that the wait below ends on a call made for this case, not on one
        // left from the case before.
        hostCalls.clear();
        tapNode(shop->getCardButton(0));
        ASSERT_TRUE(runUntil([&] { return !hostCalls.empty(); }));
        EXPECT_EQ(hostCalls.back(), "playAds:rewarded_video");
        // By the time the host is asked to play, the popup already holds an id for this video.
        EXPECT_FALSE(shop->getAdIdx().empty());
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, AdsUtil::STATE_SHOWING, 0, 0);
        // The wait steps game time, which the server's clock follows as long as clockNow is 0.
        wait(6.f);  // the video plays its length; the server pays no sooner
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, c.state, c.flag1, 0);
        ASSERT_TRUE(settle());
        wait(0.5f);
        // Always an answer: the popup goes and the overlay with it.
        EXPECT_TRUE(shown<LifeBuyPopup>().empty());
        EXPECT_EQ(
            GameManager::getInstance()->getCurrentScene()->getChildByTag(GameManager::PROGRESS_TAG),
            nullptr);
        EXPECT_EQ(closed.flag, c.gained > 0);
        // Earned lives stop at the maximum.
        expected = std::min(expected + c.gained, 20);
        EXPECT_EQ(user->getLife(), expected);
    }
    // Without a loaded video the card cannot be used (the shop opens below full lives).
    adReady = false;
    // Changes only the client's copy of the profile, which is enough for the shop to stay open.
    user->setLife(10);
    LifeBuyPopup* shop = show(LifeBuyPopup::create(0, false));
    EXPECT_FALSE(shop->getCardButton(0)->isEnabled());
}

// The hint item is unlocked first and the answer is loaded into the profile, so the hint count
// taken below already includes whatever the unlock changed.
TEST_F(ShopPopupTest, TheHintShopShowsItsSalesAndSellsHintsForGems) {
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postItemUnlock(
        [](bool, rapidjson::Document& a) { UserInfo::getInstance()->setUserInfo(a); }));
    ASSERT_TRUE(settle());
    UserInfo* user = UserInfo::getInstance();
    const int hints = user->getHint();
    Result closed;
    engine::RefPtr<ItemBuyPopup> popup = ItemBuyPopup::create(4);
    popup->setCallback([&](Result r) { closed = r; });
    ItemBuyPopup* shop = show(popup);
    // A null sale means that the card must have no sale text node at all, not an empty one.
    const struct {
        const char* price;
        const char* sale;
    } cards[] = {{"29", nullptr}, {"109", "20%"}, {"203", "30%"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captionOf(shop->getCardButton(i)), cards[i].price);
        engine::Node* sale = shop->getCard(i)->getChildByTag(ItemBuyPopup::CARD_SALE_TEXT_TAG);
        if (cards[i].sale) {
            EXPECT_EQ(textOf(sale), cards[i].sale);
        } else {
            EXPECT_EQ(sale, nullptr);
        }
    }
    tapNode(shop->getCardButton(0));
    ASSERT_TRUE(settle());
    wait(0.5f);
    EXPECT_TRUE(closed.flag);
    EXPECT_EQ(user->getHint(), hints + 1);
    EXPECT_EQ(user->getCoin(), 50 - 29);
}

// Drawn on the CPU and compared with a stored picture, so a card that moves, grows or goes
// missing shows. GG_UPDATE_SCREENSHOTS=1 stores the current picture as the new reference.
using GemShopScreenshotTest = ShopTest;

// Uses the plain ShopTest, so no session is opened and the shop is drawn without a loaded profile.
// The reference pictures are looked up beside this source file, so the source tree must be present
// when the test runs.
TEST_F(GemShopScreenshotTest, TheShortAndTheFullListMatchTheirStoredPictures) {
    // A plain colour behind the popup, so the compared pixels do not depend on a scene's own
    // artwork.
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    GoldBuyPopup* shop = show(GoldBuyPopup::create());
    expectScreenshot(fs::path(__FILE__).parent_path() / "reference", "gem_shop");
    tapNode(shop->getListButton());
    wait(0.1f);
    expectScreenshot(fs::path(__FILE__).parent_path() / "reference", "gem_shop_full");
}

}  // namespace
