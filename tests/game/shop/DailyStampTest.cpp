// The seven-day stamp card: the fields as the server's day leaves them, a claim the server
// accepts once per day with its reward flying to the counter, a refused claim that flies
// nothing, and the card against its stored picture.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/scene/LayerColor.h"
#include "game/shop/GiftFixture.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/DailyStamp.h"
#include "shop/DailyStampItem.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace {

class DailyStampTest : public GiftTest {
  protected:
    void SetUp() override {
        GiftTest::SetUp();
        clockNow = kNoon;
        startServer();
        connectPlayer();
        unlockHints();
    }
    // A card on the scene with the server's first answer in, kept alive past its closing.
    engine::RefPtr<DailyStamp> showCard() {
        engine::RefPtr<DailyStamp> card = DailyStamp::create();
        show(card);
        EXPECT_TRUE(settle());
        return card;
    }
    static std::string textOf(engine::Node* node) {
        auto* box = dynamic_cast<TextBox*>(node);
        return box ? box->getText() : "<no text>";
    }
    static engine::Node* piece(DailyStampItem* item, int tag) {
        return item->getContainer()->getChildByTag(tag);
    }
};

TEST_F(DailyStampTest, TheFieldsUpToTodayAreStampedAndTodayShowsItsAmount) {
    const struct {
        const char* answer;
        int today;
        const char* amount;
    } cases[] = {
        {R"({"packet_status":0,"daily":1,"amount":5})", 1, "x 5"},
        // No amount from the server: the table's.
        {R"({"packet_status":0,"daily":3,"amount":0})", 3, "x 15"},
        {R"({"packet_status":0,"daily":7,"amount":2})", 7, "x 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        engine::RefPtr<DailyStamp> card = showCard();
        rapidjson::Document answer = json(c.answer);
        card->onDailyRequestCompleted(true, answer);
        EXPECT_EQ(card->getToday(), c.today);
        EXPECT_TRUE(card->getReceiveButton()->isEnabled());
        for (int day = 1; day <= DailyStamp::DAYS; ++day) {
            SCOPED_TRACE(day);
            DailyStampItem* item = card->getItem(day);
            engine::Node* stamp = piece(item, DailyStampItem::TAG_STAMP);
            engine::Node* reward = piece(item, DailyStampItem::TAG_REWARD);
            ASSERT_NE(reward, nullptr);
            if (day > c.today) {
                // Still to come: the faded reward alone.
                EXPECT_EQ(stamp, nullptr);
                EXPECT_EQ(reward->getOpacity(), 125);
                continue;
            }
            ASSERT_NE(stamp, nullptr);
            EXPECT_EQ(reward->getOpacity(), 255);
            EXPECT_EQ(textOf(piece(item, DailyStampItem::TAG_DAY)), "Day " + std::to_string(day));
            if (day < c.today) {
                EXPECT_FLOAT_EQ(stamp->getScale(), 0.9f);
                EXPECT_EQ(piece(item, DailyStampItem::TAG_AMOUNT), nullptr);
            } else {
                EXPECT_EQ(textOf(piece(item, DailyStampItem::TAG_AMOUNT)), c.amount);
                EXPECT_EQ(item->getLocalZOrder(), 1);
            }
        }
        // Hint days show a smaller picture.
        EXPECT_FLOAT_EQ(piece(card->getItem(4), DailyStampItem::TAG_REWARD)->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(piece(card->getItem(5), DailyStampItem::TAG_REWARD)->getScale(), 1.f);
        card->onClose();
        wait(0.3f);
    }
    // Today's stamp drops in from three times its size.
    DailyStamp* card = show(DailyStamp::create());
    rapidjson::Document answer = json(R"({"packet_status":0,"daily":2,"amount":10})");
    card->onDailyRequestCompleted(true, answer);
    engine::Node* stamp = piece(card->getItem(2), DailyStampItem::TAG_STAMP);
    EXPECT_FLOAT_EQ(stamp->getScale(), 3.f);
    wait(DailyStampItem::STAMP_TIME + 0.1f);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.f);
}

TEST_F(DailyStampTest, AnUnusableDayAnswerClosesTheCardWithoutAStamp) {
    const struct {
        bool ok;
        const char* answer;
    } cases[] = {
        {true, R"({"packet_status":200,"daily":3,"amount":15})"},
        {true, R"({"packet_status":0,"daily":0,"amount":0})"},
        {true, R"({"packet_status":0,"daily":-2})"},
        {true, R"({"packet_status":0,"daily":"x"})"},
        {true, R"([1,2])"},
        {false, R"({})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        engine::RefPtr<DailyStamp> fresh = DailyStamp::create();
        GameManager::getInstance()->showPopup(fresh, false);
        rapidjson::Document answer = json(c.answer);
        fresh->onDailyRequestCompleted(c.ok, answer);
        EXPECT_TRUE(fresh->isClosing());
        EXPECT_EQ(fresh->getToday(), 0);
        EXPECT_FALSE(fresh->getReceiveButton()->isEnabled());
        EXPECT_EQ(piece(fresh->getItem(1), DailyStampItem::TAG_STAMP), nullptr);
        ASSERT_TRUE(settle());
        wait(0.3f);
    }
}

TEST_F(DailyStampTest, TheStampIsPaidOncePerServerDayAndARefusedClaimFliesNothing) {
    UserInfo* user = UserInfo::getInstance();
    ASSERT_EQ(user->getCoin(), 50);
    Result closed;
    engine::RefPtr<DailyStamp> first = DailyStamp::create();
    first->setCallback([&](Result r) { closed = r; });
    DailyStamp* card = show(first);
    ASSERT_TRUE(settle());
    ASSERT_EQ(card->getToday(), 1);
    tapNode(card->getReceiveButton());
    ASSERT_TRUE(settle());
    // Accepted: the counters are the server's at once, the gem is on its way.
    EXPECT_EQ(user->getCoin(), 55);
    EXPECT_EQ(user->getHint(), 3);
    ASSERT_NE(card->getFlyingReward(), nullptr);
    // The back key cannot cut the flight short.
    EXPECT_FALSE(BasePopup::closeByBackKey(card));
    const int before = raised(EVENT_UPDATE_USERINFO);
    EXPECT_FALSE(card->isClosing());
    wait(1.4f);
    EXPECT_TRUE(card->isClosing());
    EXPECT_EQ(raised(EVENT_UPDATE_USERINFO), before + 1);
    wait(0.3f);
    EXPECT_TRUE(shown<DailyStamp>().empty());
    EXPECT_EQ(serverCoin(), 55);

    // The same day again: nothing is due, the card closes unstamped.
    engine::RefPtr<DailyStamp> again = DailyStamp::create();
    show(again);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(again->isClosing());
    EXPECT_EQ(again->getToday(), 0);
    wait(0.3f);

    // The next server day, claimed elsewhere while the card is open: the claim is refused.
    clockNow = kNoon + 86400;
    startServer();
    connectPlayer();
    engine::RefPtr<DailyStamp> tomorrow = DailyStamp::create();
    show(tomorrow);
    ASSERT_TRUE(settle());
    ASSERT_EQ(tomorrow->getToday(), 2);
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::postDailyStamp([](bool, rapidjson::Document&) {}));
    ASSERT_TRUE(settle());
    const int beforeRefusal = raised(EVENT_UPDATE_USERINFO);
    tapNode(tomorrow->getReceiveButton());
    ASSERT_TRUE(settle());
    EXPECT_EQ(tomorrow->getFlyingReward(), nullptr);
    EXPECT_TRUE(tomorrow->isClosing());
    // The counters still follow the server, which paid day 2 once.
    EXPECT_EQ(user->getCoin(), 65);
    EXPECT_EQ(raised(EVENT_UPDATE_USERINFO), beforeRefusal + 1);
    EXPECT_EQ(serverCoin(), 65);
}

TEST_F(DailyStampTest, TheRewardFliesFromTodaysFieldToItsCounter) {
    const int h = GameConfig::getInstance()->getHeight() / 2 - 40;
    const struct {
        int day;
        const char* claim;
        float startX, startY, endX;
        int coin, hint;
    } cases[] = {
        // No hints in the answer: the hint count stays.
        {6, R"({"packet_status":0,"coin":70})", 96.3f, -56.f, 20.f, 70, 3},
        {1, R"({"packet_status":0,"coin":60,"hint":3})", -84.6f, 102.f, 20.f, 60, 3},
        {7, R"({"packet_status":0,"hint":5})", 216.9f, -56.f, 220.f, 60, 5},
    };
    UserInfo* user = UserInfo::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        engine::RefPtr<DailyStamp> card = showCard();
        rapidjson::Document day = json(
            (R"({"packet_status":0,"daily":)" + std::to_string(c.day) + R"(,"amount":0})").c_str());
        card->onDailyRequestCompleted(true, day);
        rapidjson::Document claim = json(c.claim);
        card->onDailyReceiveRequestCompleted(true, claim);
        EXPECT_EQ(user->getCoin(), c.coin);
        EXPECT_EQ(user->getHint(), c.hint);
        engine::Node* flying = card->getFlyingReward();
        ASSERT_NE(flying, nullptr);
        EXPECT_NEAR(flying->getPositionX(), c.startX, 0.01f);
        EXPECT_FLOAT_EQ(flying->getPositionY(), c.startY);
        EXPECT_FLOAT_EQ(flying->getScale(), 0.8f);
        wait(1.3f);
        EXPECT_NEAR(flying->getPositionX(), c.endX, 0.01f);
        EXPECT_NEAR(flying->getPositionY(), static_cast<float>(h), 0.01f);
        EXPECT_FALSE(flying->isVisible());
        EXPECT_TRUE(card->isClosing());
        wait(0.3f);
    }
}

// Drawn on the CPU and compared with a stored picture, on the fixture's own scene and before
// any session, so only the answer handed in fills the card. GG_UPDATE_SCREENSHOTS=1 stores
// the current picture as the new reference.
using DailyStampScreenshotTest = GiftTest;

TEST_F(DailyStampScreenshotTest, TheCardOnItsThirdDayMatchesItsStoredPicture) {
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    DailyStamp* card = show(DailyStamp::create());
    rapidjson::Document answer = json(R"({"packet_status":0,"daily":3,"amount":15})");
    card->onDailyRequestCompleted(true, answer);
    wait(0.5f);
    expectScreenshot(fs::path(__FILE__).parent_path() / "reference", "daily_stamp");
}

}  // namespace
