// The free popups: an operator's gift fetched, claimed once and its counters applied at once,
// the hint unlock confirmed to the server, and the free gems paid for a watched video.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/EventNames.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "game/shop/GiftFixture.h"
#include "net/JsonUtil.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "server/GiftStore.h"
#include "shop/AdsUtil.h"
#include "shop/FreeGift.h"
#include "shop/ItemGift.h"
#include "shop/ItemUnlock.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// Each of these tests starts with a connected player whose hints are still locked. The unlock test
// depends on that, and a test that needs hints calls unlockHints() itself.
class GiftPopupTest : public GiftTest {
  protected:
    void SetUp() override {
        GiftTest::SetUp();
        connectPlayer();
    }
    // Gives the player an operator's gift on the server; answers its index.
    std::string giveGift(const std::string& title, const std::string& description, int type,
                         int category, int amount) {
        server::GiftStore::AdminGift gift;
        // The server wants the player's id as a number, so the profile must be loaded by now:
        // std::stoll throws on an empty string.
        gift.playerId = std::stoll(UserInfo::getInstance()->getUseridx());
        gift.title = title;
        gift.description = description;
        gift.type = type;
        gift.category = category;
        gift.amount = amount;
        EXPECT_EQ(server->addAdminGift(gift), 1);
        // The callback writes into this local, so the request has to finish inside settle(),
        // before the function returns. The list is comma-separated: "12,15" gives "15", and a list
        // without a comma is returned whole.
        std::string list;
        NetworkHandler::getInstance()->sendRequest(
            ServerCommand::getUserInfoAll([&list](bool, rapidjson::Document& answer) {
                list = JsonUtil::getStr(answer, "admingiftlist");
            }));
        EXPECT_TRUE(settle());
        // The newest gift is the last one listed.
        return list.substr(list.rfind(',') == std::string::npos ? 0 : list.rfind(',') + 1);
    }
    // A null node or one of another type gives "<no text>", so a missing label fails the
    // comparison with a readable message and does not crash the test.
    static std::string textOf(engine::Node* node) {
        auto* box = dynamic_cast<TextBox*>(node);
        return box ? box->getText() : "<no text>";
    }
    // A node that is no sprite, or has no texture, gives an empty string, which matches none of
    // the expected pictures.
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getSourceFile() : "";
    }
    // The size is checked first because the subtraction would wrap round for a text shorter than
    // the ending. Comparing only the end leaves the folder in front of the path out of the test.
    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

TEST_F(GiftPopupTest, AnOperatorsGiftIsClaimedOnceAndItsCountersAppliedAtOnce) {
    // Gives the three hints that the hint gift is later added to.
    unlockHints();
    UserInfo* user = UserInfo::getInstance();
    ASSERT_EQ(user->getCoin(), 50);
    ASSERT_EQ(user->getHint(), 3);
    // The last three arguments are type, category and amount. Category 4 pays gems, 50 + 30 = 80,
    // and category 5 pays hints, 3 + 2 = 5. The first gift's apology text goes with the tearful
    // face, the second's with the happy one.
    const std::string gems = giveGift("Sorry!", "popup_msg_gift_sorry", 2, 4, 30);
    const std::string hints = giveGift("For you", "popup_msg_gift", 1, 5, 2);
    ASSERT_NE(gems, hints);

    engine::RefPtr<ItemGift> gift = ItemGift::create(POPUP_ADMIN_GIFT, gems);
    show(gift);
    ASSERT_TRUE(settle());
    EXPECT_EQ(textOf(gift->getTitle()), "Sorry!");
    EXPECT_EQ(textOf(gift->getMessage()), "Sorry for the trouble.");
    // The apology shows the tearful face, at its own size.
    engine::Node* face = gift->getContentByTag(ItemGift::TAG_CHARACTER);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(endsWith(pictureOf(face), "images/common/character/tears.png"));
    EXPECT_FLOAT_EQ(face->getContentSize().width * face->getScaleX(), 143.f);
    engine::Node* item = gift->getContentByTag(ItemGift::TAG_ITEM);
    ASSERT_NE(item, nullptr);
    // A gem gift has no count on its plate, unlike the hint gift further down.
    EXPECT_EQ(item->getChildByTag(ItemGift::ITEM_TAG_COUNT), nullptr);

    // Taken just before the tap, so updates from connecting and unlocking are left out. For the
    // gems only a rise is required; the hint claim below must raise exactly one item update.
    const int infoBefore = raised(EVENT_UPDATE_USERINFO);
    const int itemsBefore = raised(EVENT_UPDATE_ITEMS);
    tapNode(gift->getReceiveButton());
    ASSERT_TRUE(settle());
    // The counters follow the answer before the gem has landed.
    EXPECT_EQ(user->getCoin(), 80);
    EXPECT_GT(raised(EVENT_UPDATE_USERINFO), infoBefore);
    EXPECT_GT(raised(EVENT_UPDATE_ITEMS), itemsBefore);
    engine::Node* flying = gift->getContentByTag(ItemGift::TAG_FLYING);
    ASSERT_NE(flying, nullptr);
    // The popup has to stay open while the gem is in the air, and closes by itself once it has
    // landed.
    EXPECT_FALSE(gift->isClosing());
    wait(1.2f);
    EXPECT_TRUE(gift->isClosing());
    EXPECT_EQ(gift->getContentByTag(ItemGift::TAG_FLYING), nullptr);
    wait(0.3f);

    // Claimed: asked again, the server refuses it and the popup closes with nothing shown.
    engine::RefPtr<ItemGift> again = ItemGift::create(POPUP_ADMIN_GIFT, gems);
    show(again);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(again->isClosing());
    // The button is built only from a usable answer, so a null button shows that the refused gift
    // never appeared.
    EXPECT_EQ(again->getReceiveButton(), nullptr);
    wait(0.3f);

    // Hints: their count on the plate, applied on the claim, and no flight.
    engine::RefPtr<ItemGift> hintGift = ItemGift::create(POPUP_ADMIN_GIFT, hints);
    show(hintGift);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(endsWith(pictureOf(hintGift->getContentByTag(ItemGift::TAG_CHARACTER)),
                         "images/common/character/happy.png"));
    engine::Node* plate = hintGift->getContentByTag(ItemGift::TAG_ITEM);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(textOf(plate->getChildByTag(ItemGift::ITEM_TAG_COUNT)), "2");
    const int hintEvents = raised(EVENT_UPDATE_ITEMS);
    tapNode(hintGift->getReceiveButton());
    ASSERT_TRUE(settle());
    EXPECT_EQ(user->getHint(), 5);
    EXPECT_EQ(raised(EVENT_UPDATE_ITEMS), hintEvents + 1);
    EXPECT_EQ(hintGift->getContentByTag(ItemGift::TAG_FLYING), nullptr);
    // With nothing to fly, the popup is already closing when the answer has been handled, without
    // a further wait.
    EXPECT_TRUE(hintGift->isClosing());
    // The server's own count agrees with the profile: the refused second claim and the hint gift
    // added no gems.
    EXPECT_EQ(serverCoin(), 80);
    EXPECT_EQ(user->getHint(), 5);
}

TEST_F(GiftPopupTest, AGiftAnswerWithoutAGiftObjectClosesThePopup) {
    // Only the first answer is complete. The others lack the gift, hold a string or an array in
    // its place, carry a refusing status, or come from a failed request, which must close the
    // popup even though its body looks usable.
    const struct {
        bool ok;
        const char* answer;
        bool shown;
    } cases[] = {
        {true,
         R"({"packet_status":0,"gift":{"title":"Hi","description":"popup_msg_gift",)"
         R"("type":1,"category":4,"subcategory":0,"amount":5}})",
         true},
        {true, R"({"packet_status":0})", false},
        {true, R"({"packet_status":0,"gift":"popup_msg_gift"})", false},
        {true, R"({"packet_status":0,"gift":[1,2]})", false},
        {true, R"({"packet_status":200,"gift":{"title":"Hi"}})", false},
        {false, R"({"packet_status":0,"gift":{"title":"Hi"}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Kept off the scene, so only this answer reaches it.
        engine::RefPtr<ItemGift> gift = ItemGift::create(POPUP_ADMIN_GIFT, "1");
        rapidjson::Document answer = json(c.answer);
        gift->createAdminGift(c.ok, answer);
        // The two checks are opposites: an accepted answer builds the button and leaves the popup
        // open, any of the others closes it without one.
        EXPECT_EQ(gift->isClosing(), !c.shown);
        EXPECT_EQ(gift->getReceiveButton() != nullptr, c.shown);
    }
    // The welcome-back gift has its own title and text whatever the answer holds.
    engine::RefPtr<ItemGift> welcome = ItemGift::create(POPUP_WELCOME_BACK, "");
    // The title "x" is there to be ignored, and there is no description, so both shown texts must
    // come from the popup itself.
    rapidjson::Document back = json(
        R"({"packet_status":0,"gift":{"title":"x","category":4,"subcategory":0,"amount":50}})");
    welcome->createAdminGift(true, back);
    EXPECT_EQ(textOf(welcome->getTitle()), "Welcome Back");
    EXPECT_EQ(textOf(welcome->getMessage()), "A gift for you.");
    EXPECT_TRUE(endsWith(pictureOf(welcome->getContentByTag(ItemGift::TAG_CHARACTER)),
                         "images/common/character/happy.png"));
    // A kind the popup does not know closes it on entering, asking nothing.
    engine::RefPtr<ItemGift> unknown = ItemGift::create(POPUP_EXIT, "1");
    show(unknown);
    EXPECT_TRUE(unknown->isClosing());
    // An empty queue proves that no request was made for the unknown kind.
    EXPECT_FALSE(NetworkHandler::getInstance()->hasQueue());
}

TEST_F(GiftPopupTest, TheGiftPlateShowsEachKindsPicture) {
    // Kinds 3 and 9 share one picture, only kind 5 shows a count, and kind 7 has no picture but
    // still gets a plate, not null.
    const struct {
        int kind;
        const char* picture;
        const char* count;
    } cases[] = {
        {3, "images/common/icon/unlimited.png", nullptr},
        {9, "images/common/icon/unlimited.png", nullptr},
        {4, "images/common/icon/dia1.png", nullptr},
        {5, "images/common/item/hint.png", "2"},
        {7, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The last argument is the amount, shown as "2" for kind 5. The plate is never put on a
        // scene, so this reference is what keeps it alive during the checks.
        engine::RefPtr<engine::Node> item = ItemGift::getItem(c.kind, 1, 2);
        ASSERT_NE(item, nullptr);
        engine::Node* picture = item->getChildByTag(ItemGift::ITEM_TAG_PICTURE);
        if (c.picture) {
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(endsWith(pictureOf(picture), c.picture)) << pictureOf(picture);
            EXPECT_FLOAT_EQ(picture->getPositionX(), 13.f);
            EXPECT_FLOAT_EQ(picture->getPositionY(), 1.f);
        } else {
            EXPECT_EQ(picture, nullptr);
        }
        engine::Node* count = item->getChildByTag(ItemGift::ITEM_TAG_COUNT);
        if (c.count) {
            EXPECT_EQ(textOf(count), c.count);
        } else {
            EXPECT_EQ(count, nullptr);
        }
    }
}

TEST_F(GiftPopupTest, TheHintUnlockBringsTheServersHintsIntoTheProfile) {
    UserInfo* user = UserInfo::getInstance();
    ASSERT_FALSE(user->checkItemUnlock());
    engine::RefPtr<ItemUnlock> unlock = ItemUnlock::create();
    show(unlock);
    // Read after the popup is shown and before the tap, so the single update expected is the one
    // that brings in the server's three hints.
    const int before = raised(EVENT_UPDATE_USERINFO);
    tapNode(unlock->getAcceptButton());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(unlock->isClosing());
    EXPECT_EQ(user->getHint(), 3);
    EXPECT_EQ(raised(EVENT_UPDATE_USERINFO), before + 1);
    // Once is enough: the button is off after its tap.
    EXPECT_FALSE(unlock->getAcceptButton()->isEnabled());
}

// Needs no fixture or session: the amount is drawn from the stage and gem count passed in.
TEST(FreeGiftAmountTest, TheFreeGemsShrinkAsThePlayersGemsGrow) {
    // The gem counts sit on both sides of each limit: 29 still draws 8 to 13 while 30 draws 6 to
    // 11, and 299 draws 6 to 11 while 300 draws 5 to 10. At stage 4 the amount is a fixed 15
    // whatever the player holds.
    const struct {
        int stage, coin, low, high;
    } cases[] = {
        {1, 0, 8, 13},   {1, 29, 8, 13},   {1, 30, 6, 11}, {1, 299, 6, 11},
        {1, 300, 5, 10}, {9, 5000, 5, 10}, {4, 0, 15, 15}, {4, 300, 15, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.coin));
        // Both starting values lie outside every range in the table, so the first draw replaces
        // them.
        int seenLow = 100;
        int seenHigh = -1;
        // The ranges hold at most six values. If these are equally likely, the chance of 300 draws
        // missing one end is far below one in a billion, so the checks on both ends do not fail by
        // bad luck.
        for (int i = 0; i < 300; ++i) {
            const int gems = FreeGift::getGemAmount(c.stage, c.coin);
            ASSERT_GE(gems, c.low);
            ASSERT_LE(gems, c.high);
            seenLow = std::min(seenLow, gems);
            seenHigh = std::max(seenHigh, gems);
        }
        // Both ends are drawn.
        EXPECT_EQ(seenLow, c.low);
        EXPECT_EQ(seenHigh, c.high);
    }
}

TEST_F(GiftPopupTest, TheFreeGemsArePaidOnlyForAWatchedVideo) {
    UserInfo* user = UserInfo::getInstance();
    const struct {
        const char* what;
        int state;
        int flag1;
        bool paid;
    } cases[] = {
        {"closed early", AdsUtil::STATE_CLOSED, 0, false},
        {"could not show", AdsUtil::STATE_NO_RESULT, 0, false},
        {"watched", AdsUtil::STATE_CLOSED, 1, true},
    };
    // The expected total runs on through the cases, and only the paid one adds to it.
    int coin = user->getCoin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<FreeGift> gift = FreeGift::create();
        show(gift);
        // The amount is drawn at random, so it is read back from the popup and not written into
        // the test.
        EXPECT_EQ(textOf(gift->getAmountText()), std::to_string(gift->getAmount()) + " Gems");
        hostCalls.clear();
        tapNode(gift->getWatchButton());
        // The host may be asked some frames after the tap, so the test runs until a call arrives.
        // Clearing hostCalls before the tap makes sure it belongs to this popup, and the ad's
        // index must be known by then.
        ASSERT_TRUE(runUntil([&] { return !hostCalls.empty(); }));
        EXPECT_EQ(hostCalls.back(), "playAds:rewarded_video");
        EXPECT_FALSE(gift->getAdIdx().empty());
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, AdsUtil::STATE_SHOWING, 0, 0);
        wait(6.f);  // the video plays its length; the server pays no sooner
        // Read after the video's length has passed, so only updates caused by the end report are
        // counted.
        const int before = raised(EVENT_UPDATE_USERINFO);
        onHostAdsReport(AdsUtil::REWARDED_VIDEO, c.state, c.flag1, 0);
        ASSERT_TRUE(settle());
        if (c.paid) {
            coin += gift->getAmount();
            // The gems are in the profile while the reward is still flying. The flight adds
            // nothing to the sum, and payment and landing together raise a single update.
            EXPECT_EQ(user->getCoin(), coin);
            ASSERT_NE(gift->getContentByTag(FreeGift::TAG_FLYING), nullptr);
            EXPECT_FALSE(gift->isClosing());
            wait(1.3f);
            EXPECT_EQ(raised(EVENT_UPDATE_USERINFO), before + 1);
        } else {
            EXPECT_EQ(gift->getContentByTag(FreeGift::TAG_FLYING), nullptr);
        }
        EXPECT_TRUE(gift->isClosing());
        EXPECT_EQ(user->getCoin(), coin);
        wait(0.3f);
        // The waiting overlay must be gone after each of the three endings, or it would stay on
        // top of the scene.
        EXPECT_EQ(
            GameManager::getInstance()->getCurrentScene()->getChildByTag(GameManager::PROGRESS_TAG),
            nullptr);
    }
    // Two unpaid videos and one paid one leave the server with the same total as the profile.
    EXPECT_EQ(serverCoin(), coin);
    // Closed by its button: no video, no gems.
    engine::RefPtr<FreeGift> declined = FreeGift::create();
    show(declined);
    hostCalls.clear();
    tapNode(declined->getContentByTag(FreeGift::TAG_CLOSE));
    wait(0.3f);
    EXPECT_TRUE(declined->isClosing());
    EXPECT_TRUE(hostCalls.empty());
}

// Drawn on the CPU and compared with stored pictures, on the fixture's own scene and before
// any session, so only the answers handed in fill them. GG_UPDATE_SCREENSHOTS=1 stores the
// current pictures as the new references.
using GiftScreenshotTest = GiftTest;

TEST_F(GiftScreenshotTest, TheUnlockTheFreeGemsAndTheGiftMatchTheirStoredPictures) {
    // The stored pictures lie next to this source file, so the path does not depend on the
    // directory the tests are started from.
    const std::filesystem::path references =
        std::filesystem::path(__FILE__).parent_path() / "reference";
    // A plain backdrop behind the popups, at order -1, gives all three pictures the same
    // background.
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    engine::RefPtr<ItemUnlock> unlock = ItemUnlock::create();
    show(unlock);
    expectScreenshot(references, "item_unlock");
    // Closed and given half a second to go, so that it does not appear in the next picture. The
    // free gems popup below is treated the same way.
    unlock->onClose();
    wait(0.5f);

    engine::RefPtr<FreeGift> free = FreeGift::create();
    // A fixed amount, set before the popup is shown, because a random one would change the picture
    // from run to run.
    free->setAmount(10);
    show(free);
    expectScreenshot(references, "free_gift");
    free->onClose();
    wait(0.5f);

    // Last: it alone asks the server when it enters.
    engine::RefPtr<ItemGift> gift = ItemGift::create(POPUP_ADMIN_GIFT, "1");
    show(gift);
    rapidjson::Document answer =
        json(R"({"packet_status":0,"gift":{"title":"Thank you!","description":"popup_msg_gift",)"
             R"("type":1,"category":5,"subcategory":0,"amount":2}})");
    // The answer is handed in directly, as no session is open. Category 5 with amount 2 draws the
    // hint plate with its count.
    gift->createAdminGift(true, answer);
    wait(0.2f);
    expectScreenshot(references, "item_gift");
}

}  // namespace
