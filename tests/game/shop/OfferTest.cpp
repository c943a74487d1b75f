// The first-purchase and seasonal offers, the map's offer badge, and the seasons as the game
// server dates them.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "bridge/HostBridge.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "episode/EpisodeMain.h"
#include "episode/OfferPanel.h"
#include "game/shop/ShopFixture.h"
#include "server/OfferSchedule.h"
#include "shop/BlackFridayOffer.h"
#include "shop/IapUtil.h"
#include "shop/OfferPopup.h"
#include "shop/ValentineOffer.h"
#include "shop/XmasOffer.h"
#include "text/StringUtil.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

// A missing node or one that is not a text box gives "<no text>", since the cast yields null for
// both. The comparison then fails readably instead of crashing.
std::string textOf(engine::Node* node) {
    auto* box = dynamic_cast<TextBox*>(node);
    return box ? box->getText() : "<no text>";
}

// These tests put the offer straight into the player's profile and open the popups without
// connecting first.
class OfferTest : public ShopTest {
  protected:
    // Builds the same kind of profile JSON the client parses. Type 1 with 3000 seconds gives an
    // offer holding 1 and 3000, and a total payment of 0 unless one is passed.
    void setOffer(int type, int seconds, int totalPayment = 0) {
        rapidjson::Document d;
        d.Parse(("{\"offer\":{\"offertype\":" + std::to_string(type) +
                 ",\"offerseconds\":" + std::to_string(seconds) +
                 "},\"user_payment\":{\"totalpayment\":" + std::to_string(totalPayment) + "}}")
                    .c_str());
        UserInfo::getInstance()->setUserinfoAll(d);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(UserInfo::getInstance()->getOfferType(), type);
    }
};

TEST_F(OfferTest, TheFirstPurchaseOfferShowsBothBundlesAndEndsWhenBought) {
    setOffer(1, 3000);
    engine::RefPtr<OfferPopup> popup = OfferPopup::create(7);
    show(popup);
    const PaymentInfo* entry = PaymentConfig::getOfferInfo(0);
    for (int tag : {OfferPopup::TAG_FIRST_BUNDLE, OfferPopup::TAG_SECOND_BUNDLE}) {
        engine::Node* bundle = popup->getContentByTag(tag);
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(textOf(bundle->getChildByTag(OfferPopup::BUNDLE_AMOUNT_TAG)), "310");
    }
    EXPECT_EQ(popup->getContentByTag(OfferPopup::TAG_FIRST_BUNDLE)->getPositionX(), -120.f);
    EXPECT_EQ(textOf(popup->getContentByTag(OfferPopup::TAG_SALE_TEXT)), "65%");
    SpriteButton* price = popup->getPriceButton();
    ASSERT_NE(price, nullptr);
    // The button carries the product key as its parameter, which is what the tap hands to the
    // shop.
    EXPECT_EQ(price->getParam(), entry->key);
    EXPECT_EQ(price->getTextBox()->getText(), "1.99");
    // A store purchase of the offer's own product, with no offer type.
    tapNode(price);
    ASSERT_EQ(hostCalls, std::vector<std::string>{"buyInapp:5cf75802207dc"});
    EXPECT_EQ(IapUtil::getInstance()->getOfferType(), 0);
    // Granted: the offer is over on the client at once.
    popup->onBuyCallbackHandler();
    // The handler is called directly, with no store report or server answer, so the cleared offer
    // comes from the client alone.
    EXPECT_EQ(UserInfo::getInstance()->getOfferType(), 0);
    EXPECT_EQ(UserInfo::getInstance()->getOfferSeconds(), 0);
    EXPECT_TRUE(popup->isClosing());
}

TEST_F(OfferTest, AFirstOfferWhoseSecondBundleIsNoGemsShowsOnlyTheFirst) {
    PaymentInfo* entry = PaymentConfig::getOfferInfo(0);
    // The entry belongs to the shared payment table. It is copied, changed for one popup and put
    // back right after creation, before any check can fail, so later tests see the real offer.
    const PaymentInfo kept = *entry;
    entry->secondKind = 5;
    engine::RefPtr<OfferPopup> popup = OfferPopup::create(1);
    *entry = kept;
    EXPECT_NE(popup->getContentByTag(OfferPopup::TAG_FIRST_BUNDLE), nullptr);
    EXPECT_EQ(popup->getContentByTag(OfferPopup::TAG_SECOND_BUNDLE), nullptr);
    // The plus sign stays even though there is no second bundle beside it.
    EXPECT_NE(popup->getContentByTag(OfferPopup::TAG_PLUS), nullptr);
}

TEST_F(OfferTest, SeasonalOffersCountDownAndCloseWhenTheOfferRunsOut) {
    const struct {
        const char* what;
        int type;
        // The creators return different classes; wrapping them in a pointer to the common base
        // lets one loop drive all three.
        std::function<engine::RefPtr<SeasonOffer>()> create;
    } seasons[] = {
        {"black friday", 2, [] { return engine::RefPtr<SeasonOffer>(BlackFridayOffer::create()); }},
        {"christmas", 3, [] { return engine::RefPtr<SeasonOffer>(XmasOffer::create()); }},
        {"valentine", 4, [] { return engine::RefPtr<SeasonOffer>(ValentineOffer::create()); }},
    };
    for (const auto& s : seasons) {
        SCOPED_TRACE(s.what);
        // Cleared for each season because the whole list of host calls is compared below.
        hostCalls.clear();
        // A player who has paid 16 dollars gets the 630-gem tier.
        setOffer(s.type, 90061, 16);
        // Created only after the profile is set, since the bundles and the price depend on what
        // the player has paid.
        engine::RefPtr<SeasonOffer> popup = s.create();
        show(popup);
        // 90061 seconds are one day, one hour, one minute and one second, so each unit of the
        // countdown has a value to show.
        EXPECT_EQ(textOf(popup->getCountdown()),
                  StringUtil::getSecondToTimeString(90061, false, false));
        for (int tag : {SeasonOffer::TAG_FIRST_BUNDLE, SeasonOffer::TAG_SECOND_BUNDLE}) {
            engine::Node* bundle = popup->getContentByTag(tag);
            ASSERT_NE(bundle, nullptr);
            EXPECT_EQ(textOf(bundle->getChildByTag(SeasonOffer::BUNDLE_AMOUNT_TAG)), "630");
            EXPECT_FLOAT_EQ(bundle->getChildByTag(SeasonOffer::BUNDLE_PICTURE_TAG)->getScale(),
                            0.5f);
        }
        EXPECT_EQ(popup->getPriceButton()->getTextBox()->getText(), "5.99");
        // Bought with the season's offer type.
        tapNode(popup->getPriceButton());
        // The three seasons sell the same product at this tier; only the offer type passed along
        // tells them apart.
        EXPECT_EQ(hostCalls, std::vector<std::string>{"buyInapp:5fb2352a9858e"});
        EXPECT_EQ(IapUtil::getInstance()->getOfferType(), s.type);
        // The player cancels at the store.
        onHostPurchaseReport(IapUtil::CODE_CANCELLED, "");
        // The cancel frees the shop, without which the next season's tap would be ignored. The
        // wait lets its notice run out before the countdown is tested.
        wait(3.f);
        // The countdown follows the profile's clock; 0 keeps it open, below 0 closes it.
        UserInfo::getInstance()->setOffer(s.type, 0);
        wait(0.1f);
        EXPECT_EQ(textOf(popup->getCountdown()),
                  StringUtil::getSecondToTimeString(0, false, false));
        EXPECT_FALSE(popup->isClosing());
        UserInfo::getInstance()->setOffer(s.type, -1);
        wait(0.1f);
        // The popup may be closing or already off the scene, depending on how far the animation
        // got. The reference held here keeps it valid for the check either way.
        EXPECT_TRUE(popup->isClosing() || !popup->getParent());
        wait(0.5f);
    }
}

TEST_F(OfferTest, TheBadgeFollowsTheOfferAndGoesWhenItEnds) {
    // 3661 seconds are one hour, one minute and one second.
    setOffer(1, 3661);
    engine::RefPtr<OfferPanel> panel = OfferPanel::create();
    scene->addChild(panel);
    ASSERT_NE(panel->getBadge(), nullptr);
    const std::string start = textOf(panel->getCountdown());
    EXPECT_EQ(start, StringUtil::getSecondToTimeString(3661, false, false));
    UserInfo::getInstance()->setOffer(1, 3000);
    // Redrawn twice a second, not every frame.
    wait(0.3f);
    // After 0.3 seconds the half-second redraw is not yet due, so the old text must still stand.
    // The next wait brings the total to 0.7 seconds, past one redraw.
    EXPECT_EQ(textOf(panel->getCountdown()), start);
    wait(0.4f);
    EXPECT_EQ(textOf(panel->getCountdown()), StringUtil::getSecondToTimeString(3000, false, false));
    // The badge opens the offer's popup.
    tapNode(panel->getBadge());
    EXPECT_EQ(shown<OfferPopup>().size(), 1u);
    UserInfo::getInstance()->setOffer(1, 0);
    wait(0.1f);
    // The badge goes at 0 seconds, while a seasonal popup stays open at 0 and closes only below
    // it.
    EXPECT_EQ(panel->getBadge(), nullptr);

    // Seasonal badges have no countdown; an unknown type has no badge and no popup.
    for (int type : {2, 3, 4, 5}) {
        setOffer(type, 100);
        engine::RefPtr<OfferPanel> p = OfferPanel::create();
        scene->addChild(p);
        // Type 5 is the unknown one; the other three are the seasons.
        EXPECT_EQ(p->getBadge() != nullptr, type != 5) << type;
        EXPECT_EQ(p->getCountdown(), nullptr);
        EXPECT_EQ(OfferPanel::createOfferPopup(type) != nullptr, type != 5);
        // Takes the panel off the scene so that the panels do not pile up over the loop.
        p->removeFromParent();
    }
}

// The server dates the seasons; the map's first visit shows the running one, counting down
// to the end of its run.
struct SeasonDate {
    const char* what;
    // Seconds since the Unix epoch, at noon UTC on the day the row is named after.
    std::int64_t now;
    int type;
    // The class name the popup reports for itself. It is null where no season runs, and the test
    // returns before reading it there.
    const char* popup;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the row; otherwise a
// failure would show the raw bytes of the struct.
void PrintTo(const SeasonDate& d, std::ostream* os) {
    *os << d.what;
}

class OfferSeasonTest : public ShopTest, public ::testing::WithParamInterface<SeasonDate> {
  protected:
    void SetUp() override {
        // The clock has to be set before the base set-up, so that whatever is started there
        // already sees the season's date.
        clockNow = GetParam().now;
        ShopTest::SetUp();
        // This flag is static and survives from one case to the next. Left set, it would keep the
        // map from opening the offer again.
        EpisodeMain::m_OpenedOffer = false;
    }
};

TEST_P(OfferSeasonTest, TheSeasonShowsOnItsDatesWithTheServersCountdown) {
    const SeasonDate& d = GetParam();
    connect();
    UserInfo* user = UserInfo::getInstance();
    EXPECT_EQ(user->getOfferType(), d.type);
    // Outside the seasons there is no window to compare and no popup to wait for.
    if (d.type == 0) {
        return;
    }
    int type = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    // The expected end comes from the server's own schedule, so the test repeats no season dates.
    // The 30-second tolerance covers the time that passes between the server's answer and the
    // check.
    ASSERT_TRUE(server::OfferSchedule::seasonalWindow(d.now, type, start, end));
    // The client counts down by itself from what the server sent.
    EXPECT_NEAR(user->getOfferSeconds(), static_cast<double>(end - d.now), 30.0);
    SeasonOffer* popup = nullptr;
    // The popup is opened by the map some time after connecting, so the scene's children are
    // searched repeatedly. A match by name ends the search even if the cast gives null, which the
    // assertion afterwards catches.
    ASSERT_TRUE(runUntil([&] {
        for (engine::Node* c : GameManager::getInstance()->getCurrentScene()->getChildren()) {
            if (c->getClassName() == d.popup) {
                popup = dynamic_cast<SeasonOffer*>(c);
                return true;
            }
        }
        return false;
    }));
    ASSERT_NE(popup, nullptr);
    wait(0.1f);
    EXPECT_EQ(textOf(popup->getCountdown()),
              StringUtil::getSecondToTimeString(user->getOfferSeconds(), false, false));
}

// The last row covers a day with no season. The row names become part of the test names, where
// GoogleTest accepts no spaces, hence "November25".
INSTANTIATE_TEST_SUITE_P(
    Dates, OfferSeasonTest,
    ::testing::Values(SeasonDate{"November25", 1795608000, 2, "BlackFridayOffer"},
                      SeasonDate{"December20", 1797768000, 3, "XmasOffer"},
                      SeasonDate{"February10", 1802260800, 4, "ValentineOffer"},
                      SeasonDate{"June10", 1781092800, 0, nullptr}),
    [](const ::testing::TestParamInfo<SeasonDate>& info) { return std::string(info.param.what); });

}  // namespace
