// The ticket and departure popups, on their own and against the real game server.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "game/travel/TravelFixture.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "shop/GoldBuyPopup.h"
#include "travel/Departure.h"
#include "travel/Ticketing.h"
#include "ui/CustomCheckBox.h"
#include "ui/SpriteButton.h"

namespace {

class TicketingTest : public TravelFixture {
  protected:
    void SetUp() override {
        TravelFixture::SetUp();
        addPicture("images/popup/passport/cbg_ticket.png", 760, 500);
        addPicture("images/popup/passport/close_btn.png", 56, 56);
        addPicture("images/popup/passport/cbg_city.png", 180, 210);
        addPicture("images/popup/passport/btn_star.png", 100, 110);
        addPicture("images/popup/stage/frame_landmark.png", 100, 100);
        addPicture("images/common/icon/checkbg_green.png", 40, 40);
        addPicture("images/common/icon/check_green.png", 40, 40);
        addPicture("images/popup/citymap/stamp_departure.png", 160, 130);
    }
    // A profile in city 1 with the gems and the city's stars given.
    void profile(int coin, int stars, int status = 2) {
        // The default status 2 is the one before a ticket is bought; buying one turns it into 3.
        loadProfile(R"({"coin":)" + std::to_string(coin) +
                    R"(,"episodes":[{"episode":1,"status":)" + std::to_string(status) +
                    R"(,"starcount":)" + std::to_string(stars) + "}]}");
    }
    engine::RefPtr<Ticketing> open() {
        auto popup = Ticketing::create();
        EXPECT_NE(popup, nullptr);
        popup->setCallback([this](Result) { closed = true; });
        GameManager::getInstance()->showPopup(popup, false);
        wait(0.6f);
        return popup;
    }
    // Plays the server's part: the text is parsed and passed to the popup as a request that went
    // through, so the packet_status inside decides the outcome.
    static void answer(Ticketing* popup, const std::string& text) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        popup->onBuyCompleted(true, doc);
    }
    bool closed = false;
};

TEST_F(TicketingTest, OnlyTheButtonOfTheCitysStarBracketIsEnabled) {
    // Each pair holds the stars and the index of the one button enabled, taken at the edges of the
    // brackets: 45 to 60 is button 0, 35 to 44 button 1, 25 to 34 button 2 and 0 to 24 button 3.
    const std::pair<int, int> cases[] = {{60, 0}, {45, 0}, {44, 1}, {35, 1},
                                         {34, 2}, {25, 2}, {24, 3}, {0, 3}};
    for (const auto& [stars, open_] : cases) {
        SCOPED_TRACE(stars);
        profile(100, stars);
        auto popup = Ticketing::create();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < Ticketing::TICKET_KINDS; ++i) {
            ASSERT_NE(popup->getTicketButton(i), nullptr);
            EXPECT_EQ(popup->getTicketButton(i)->isEnabled(), i == open_) << i;
            EXPECT_EQ(popup->getTicketButton(i)->getParam(), std::to_string(i));
        }
    }
    UserInfo::destroyInstance();  // no episode record: nothing to buy
    auto popup = Ticketing::create();
    for (int i = 0; i < Ticketing::TICKET_KINDS; ++i) {
        EXPECT_FALSE(popup->getTicketButton(i)->isEnabled()) << i;
    }
}

TEST_F(TicketingTest, TooFewGemsAskForTheShopInsteadOfTheServer) {
    startServer();
    // 24 stars enable ticket 3, which costs 39 gems. With only 30 the popup asks for the gem shop,
    // sends nothing and stays open.
    profile(30, 24);
    auto popup = open();
    tap(popup->getTicketButton(3));
    EXPECT_EQ(popup->getGemShopRequests(), 1);
    EXPECT_TRUE(NetworkHandler::getInstance()->getQueue().empty());
    EXPECT_FALSE(closed);
    bool shop = false;
    // A shown popup is a child of the scene, so the shop is found by the type of the children.
    for (engine::Node* child : scene->getChildren()) {
        shop = shop || dynamic_cast<GoldBuyPopup*>(child) != nullptr;
    }
    EXPECT_TRUE(shop) << "the gem shop did not open";
    for (engine::Node* child : scene->getChildren()) {
        if (auto* open = dynamic_cast<GoldBuyPopup*>(child)) {
            open->onClose();
        }
    }
    wait(0.5f);

    // Exactly 39 gems are enough. The same popup is tapped again, so it must look up the gems at
    // the tap and not keep those from its creation; the shop count stays at 1.
    profile(39, 24);
    tap(popup->getTicketButton(3));
    EXPECT_EQ(popup->getGemShopRequests(), 1);
    ASSERT_EQ(NetworkHandler::getInstance()->getQueue().size(), 1u);
    const auto& request = NetworkHandler::getInstance()->getQueue()[0];
    EXPECT_EQ(request->getCommand(), "episode/postTicketing");
}

TEST_F(TicketingTest, AnswersApplyOnlyTheMembersTheyHold) {
    struct Case {
        const char* answer;
        int coin;
        int status;
        bool closes;
    };
    // Each case starts from 50 gems and status 2. The non-zero packet_status in the second is a
    // refusal: its coin is still taken over, 50 to 40, but the episode stays at 2 and the popup
    // stays open. Members left out of an answer leave their values as they were.
    const Case cases[] = {
        {R"({"packet_status":0,"coin":11,"episode_status":3})", 11, 3, true},
        {R"({"packet_status":200,"coin":40,"episode_status":3})", 40, 2, false},
        {R"({"packet_status":0})", 50, 2, true},
        {R"({"packet_status":0,"episode_status":3})", 50, 3, true},
        {R"({"packet_status":0,"coin":12})", 12, 2, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        profile(50, 10);
        closed = false;
        auto popup = open();
        answer(popup, k.answer);
        wait(0.5f);
        EXPECT_EQ(UserInfo::getInstance()->getCoin(), k.coin);
        EXPECT_EQ(UserInfo::getInstance()->getCurrentEpisodeRecord()->getStatus(), k.status);
        EXPECT_EQ(UserInfo::getInstance()->getUserEpisode(1)->getStatus(), k.status);
        EXPECT_EQ(closed, k.closes);
        // Only the refusal leaves the popup open; it is closed here so that the next case starts
        // without it.
        if (!closed) {
            popup->onClose();
            wait(0.5f);
        }
    }
}

TEST_F(TicketingTest, ATicketIsBoughtOnceThroughALostConnection) {
    startServer([](server::ServerConfig& config) {
        config.startProgress = server::StartProgress{20, 1};  // 20 stars: the 39-gem ticket
        // Faults are limited to the ticket purchase, so the profile still loads undisturbed, and
        // the fixed seed keeps the pattern of losses the same.
        config.faults.drop = 0.5;
        config.faults.commands = {"episode/postTicketing"};
        config.faults.seed = 11;  // the first answer is lost, the resent one arrives
    });
    const UserEpisode* city = UserInfo::getInstance()->getCurrentEpisodeRecord();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->getStatus(), 2);
    ASSERT_EQ(UserInfo::getInstance()->getCoin(), 50);
    auto popup = open();
    ASSERT_TRUE(popup->getTicketButton(3)->isEnabled());
    tap(popup->getTicketButton(3));
    ASSERT_TRUE(runUntil([&] { return closed; }, 60.0));
    // Without a lost answer the checks on the gems would pass and prove nothing about resending.
    EXPECT_GE(gameServer->faultsInjected(), 1u) << "no answer was lost";
    // 50 less 39 makes 11; a second charge for the resent request would not leave this amount.
    EXPECT_EQ(UserInfo::getInstance()->getCoin(), 11);
    EXPECT_EQ(UserInfo::getInstance()->getCurrentEpisodeRecord()->getStatus(), 3);

    // The server agrees: charged once, and the next city is reached.
    bool loaded = false;
    // The server's own record is fetched apart from UserInfo, which only shows what the client
    // made of the purchase. It is copied so that it can be read after the callback has returned.
    rapidjson::Document profileAnswer;
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::getUserInfoAll([&](bool, rapidjson::Document& a) {
            profileAnswer.CopyFrom(a, profileAnswer.GetAllocator());
            loaded = true;
        }));
    ASSERT_TRUE(runUntil([&] { return loaded; }, 60.0));
    EXPECT_EQ(profileAnswer["coin"].GetInt(), 11);
    EXPECT_EQ(profileAnswer["episodes"].Size(), 2u);
}

TEST_F(TicketingTest, TheDepartureStampsAndSharesOnlyWhenTicked) {
    struct Case {
        bool ticked;
        bool facebook;
        const char* call;
    };
    // The box starts ticked, so the first case unticks it and expects no share. When it stays
    // ticked, the Facebook login decides: logged in opens the share dialog, otherwise a picture is
    // shared with a message.
    const Case cases[] = {{false, false, ""},
                          {true, false, "sharedImageAndURL:I am travelling!,"},
                          {true, true, "facebookShareDialog:"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.call);
        profile(0, 60, 3);
        // The host keeps a list of its calls, so a share from an earlier case would be found again
        // in a later one.
        host->calls.clear();
        host->facebookLoggedIn = k.facebook;
        // Two different hosts show which address each way of sharing uses: the page comes from the
        // server URL, the picture from the content URL.
        GameConfig::m_ServerUrl = "http://game.test/";
        GameConfig::m_ContentUrl = "http://content.test/";
        closed = false;
        auto popup = Departure::create();
        ASSERT_NE(popup, nullptr);
        popup->setCallback([this](Result) { closed = true; });
        GameManager::getInstance()->showPopup(popup, false);
        ASSERT_NE(popup->getStamp(), nullptr);
        // The stamp exists from the start but is hidden at first; 1.2 s later it is visible, done
        // and at scale 1.
        EXPECT_FALSE(popup->getStamp()->isVisible());
        wait(1.2f);
        EXPECT_TRUE(popup->isStampDone());
        EXPECT_TRUE(popup->getStamp()->isVisible());
        EXPECT_FLOAT_EQ(popup->getStamp()->getScale(), 1.f);
        ASSERT_NE(popup->getShareBox(), nullptr);
        EXPECT_TRUE(popup->getShareBox()->isChecked());  // offered ticked
        if (!k.ticked) {
            tap(popup->getShareBox()->getButton());
            ASSERT_FALSE(popup->getShareBox()->isChecked());
        }
        tap(popup->getOkButton());
        wait(0.5f);
        EXPECT_TRUE(closed);
        std::string shared;
        for (const std::string& c : host->calls) {
            // With position 0, rfind matches only at the start of the text, so other host calls
            // are passed over; the last share found is kept.
            if (c.rfind("shared", 0) == 0 || c.rfind("facebookShareDialog", 0) == 0) {
                shared = c;
            }
        }
        if (!*k.call) {
            EXPECT_EQ(shared, "");
        } else if (k.facebook) {
            EXPECT_EQ(shared, std::string(k.call) +
                                  "http://game.test/etc/opengraph/episode_departure.php?"
                                  "episode=1&locale=en&v=1");
        } else {
            EXPECT_EQ(shared, std::string(k.call) +
                                  "http://content.test/images/posting/episode/episode_1.png?v=1");
        }
    }
}

}  // namespace
