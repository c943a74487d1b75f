// The passport's pages, stamps, landmark cards and gift, and its picture.

#include <gtest/gtest.h>

#include <string>

#include "app/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "game/travel/TravelFixture.h"
#include "text/LanguageManager.h"
#include "travel/PassPort.h"
#include "ui/ImageManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace {

class PassPortTest : public TravelFixture {
  protected:
    void SetUp() override {
        TravelFixture::SetUp();
        for (const FixturePicture& p : std::initializer_list<FixturePicture>{
                 {"images/common/frame/frame_brown2.png", 100, 100},
                 {"images/common/frame/frame_shadow.png", 640, 480},
                 {"images/popup/passport/cbg.png", 780, 470},
                 {"images/popup/passport/profile_clip.png", 120, 120},
                 {"images/popup/passport/profile_img.png", 120, 120},
                 {"images/popup/passport/profile_stroke.png", 128, 128},
                 {"images/popup/passport/icon_change.png", 44, 44},
                 {"images/popup/passport/icon_edit.png", 36, 36},
                 {"images/popup/passport/left_btn.png", 50, 70},
                 {"images/popup/passport/right_btn.png", 50, 70},
                 {"images/popup/passport/stamp_arrived.png", 120, 100},
                 {"images/popup/passport/stamp_depature_on.png", 120, 100},
                 {"images/popup/passport/stamp_depature_off.png", 120, 100},
                 {"images/popup/passport/cbg_landmark.png", 200, 120},
                 {"images/popup/passport/cbg_txt.png", 190, 30},
                 {"images/popup/passport/gift_btn.png", 90, 90},
                 {"images/popup/passport/open_gift.png", 90, 90},
                 {"images/common/flag/portugal.png", 120, 60},
                 {"images/landmark/1.png", 220, 200},
                 {"images/landmark/2.png", 220, 200},
                 {"images/landmark/3.png", 220, 200},
                 {"images/landmark/4.png", 220, 200},
             }) {
            addPicture(p.path, p.width, p.height);
        }
        // Gives the four landmarks of city 1 one name case each: 1 has English and German, 2 only
        // German, 3 is text that is not a JSON object, 4 only English. Each value is itself a
        // string of JSON, hence the escaped quotes.
        GameConfig::getInstance()->loadStageTables(
            "{}", R"({"1":"{\"en\":\"Belem Tower\",\"de\":\"Turm von Belem\"}",)"
                  R"("2":"{\"de\":\"Nur Deutsch\"}","3":"not an object",)"
                  R"("4":"{\"en\":\"Old Cathedral\"}"})");
    }
    // Two cities reached; `landmarks` of the first city collected; its gift as given.
    void profile(int landmarks, int rewardHint, const std::string& departure) {
        std::string marks;
        for (int l = 1; l <= landmarks; ++l) {
            // The comma goes before the second and later entries only, so two landmarks give two
            // objects with one comma between them. The std::string is needed because two character
            // pointers cannot be added.
            marks += (l > 1 ? "," : "") + std::string(R"({"stage":)") + std::to_string(l) +
                     R"(,"star":1})";
        }
        // Clears the old profile first, because some tests call this once per case and nothing of
        // the case before may stay.
        UserInfo::destroyInstance();
        // City 1 takes the departure and the gift under test. City 2 comes last, which makes it
        // the current city, and its zero date means that it has not been left yet.
        loadProfile(R"({"useridx":"77","name":"Ada Lovelace","collection":)" +
                    std::to_string(landmarks) + R"(,"episodes":[)" +
                    R"({"episode":1,"arrive":"2019-03-05","departure":")" + departure +
                    R"(","rewardhint":)" + std::to_string(rewardHint) +
                    R"(},{"episode":2,"arrive":"2019-04-01","departure":"0000-00-00"}],)" +
                    R"("landmarks":[)" + marks + "]}");
    }
    engine::RefPtr<PassPort> open(int episode) {
        auto popup = PassPort::create(episode, false);
        EXPECT_NE(popup, nullptr);
        GameManager::getInstance()->showPopup(popup, false);
        wait(0.6f);
        return popup;
    }
    static std::string textOf(PassPort* p, int tag) {
        // A missing box gives a marker text, which keeps it apart from a box that is there but
        // shows nothing.
        TextBox* box = p->getText(tag);
        return box ? box->getText() : "<none>";
    }
};

TEST_F(PassPortTest, OpensOnTheCurrentCityAndTurnsOnlyThroughTheCitiesReached) {
    profile(0, 0, "2019-03-09");
    // Episode 0 stands for the current city; the other tests pass 1 to open on the first city's
    // page.
    auto popup = open(0);
    EXPECT_EQ(popup->getPageEpisode(), 2);  // the last city loaded is the current one
    EXPECT_TRUE(popup->getLeftArrow()->isEnabled());
    EXPECT_FALSE(popup->getRightArrow()->isEnabled());
    // The handler is called directly because the arrow is disabled here: at either end of the
    // cities reached, the page must stay where it is.
    popup->onRightButtonHandler();
    EXPECT_EQ(popup->getPageEpisode(), 2);
    tap(popup->getLeftArrow());
    EXPECT_EQ(popup->getPageEpisode(), 1);
    EXPECT_FALSE(popup->getLeftArrow()->isEnabled());
    EXPECT_TRUE(popup->getRightArrow()->isEnabled());
    popup->onLeftButtonHandler();
    EXPECT_EQ(popup->getPageEpisode(), 1);
    // Read on city 1's page: the heading follows the page, while the current city is still Oslo,
    // the second one.
    EXPECT_EQ(textOf(popup, PassPort::TAG_CITY_MESSAGE), "Landmarks in Lisbon");
    EXPECT_EQ(textOf(popup, PassPort::TAG_USER_ID), "ID 77");
    EXPECT_EQ(textOf(popup, PassPort::TAG_CURRENT_CITY), "Oslo");
    ASSERT_NE(popup->getNameLabel(), nullptr);
    EXPECT_EQ(popup->getNameLabel()->getString(), "Ada.L");
}

TEST_F(PassPortTest, StampsShowTheirDatesAndTheDepartureOnlyOnceTaken) {
    struct Case {
        const char* departure;
        const char* stamp;
        const char* day;
        const char* year;
    };
    // The zero date means not left yet, so the off stamp stands without a date. A proper date
    // gives the on stamp with month, day and year. A date with slashes still counts as a departure
    // but cannot be read, so the on stamp stands without text.
    const Case cases[] = {
        {"0000-00-00", "images/popup/passport/stamp_depature_off.png", "<none>", "<none>"},
        {"2019-12-31", "images/popup/passport/stamp_depature_on.png", "Dec..31", "2019"},
        {"2019/12/31", "images/popup/passport/stamp_depature_on.png", "<none>", "<none>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.departure);
        profile(0, 0, k.departure);
        auto popup = open(1);
        EXPECT_EQ(textOf(popup, PassPort::TAG_ARRIVE_DAY), "Mar..05");
        EXPECT_EQ(textOf(popup, PassPort::TAG_ARRIVE_YEAR), "2019");
        EXPECT_EQ(textOf(popup, PassPort::TAG_DEPARTURE_DAY), k.day);
        EXPECT_EQ(textOf(popup, PassPort::TAG_DEPARTURE_YEAR), k.year);
        engine::Node* stamp = popup->getPageChild(PassPort::TAG_DEPARTURE_STAMP);
        ASSERT_NE(stamp, nullptr);
        auto* sprite = dynamic_cast<engine::Sprite*>(stamp);
        ASSERT_NE(sprite, nullptr);
        // Both stamps sit under the same tag, so only the texture tells which of the two is shown.
        EXPECT_EQ(sprite->getTexture(), ImageManager::getTexture(k.stamp));
        EXPECT_EQ(stamp->getPosition(), engine::Vec2(291.f, 167.f));
        popup->onClose();
        wait(0.5f);
    }
    EXPECT_EQ(PassPort::stampDate("2019-03-05").day, "Mar..05");
    EXPECT_EQ(PassPort::stampDate("2019-03").year, "");
}

TEST_F(PassPortTest, LandmarkCardsCounterAndGiftFollowTheCollection) {
    struct Case {
        int landmarks;
        int rewardHint;
        bool giftButton;
        bool giftEnabled;
        const char* count;
    };
    // The gift button is there until a gift has been taken, and enabled only with all four
    // landmarks: 3 leave it off, 4 switch it on. With 4 landmarks and 3 reward hints the gift is
    // already taken, so an opened gift replaces the button.
    const Case cases[] = {
        {3, 0, true, false, "3"},
        {4, 0, true, true, "Received"},
        {4, 3, false, false, "Received"},
        {0, 0, true, false, "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.landmarks) + " " + std::to_string(k.rewardHint));
        profile(k.landmarks, k.rewardHint, "2019-03-09");
        auto popup = open(1);
        EXPECT_EQ(popup->getCollectedCount(), k.landmarks);
        for (int u = 0; u < 4; ++u) {
            // Fails for a missing card as well as for one too many: with 3 landmarks, cards 0 to 2
            // must exist and card 3 must not.
            EXPECT_EQ(popup->getPageChild(PassPort::TAG_LANDMARK_CARD + u) != nullptr,
                      u < k.landmarks)
                << u;
        }
        EXPECT_EQ(popup->getGiftButton() != nullptr, k.giftButton);
        if (popup->getGiftButton()) {
            EXPECT_EQ(popup->getGiftButton()->isEnabled(), k.giftEnabled);
        } else {
            EXPECT_NE(popup->getPageChild(PassPort::TAG_OPEN_GIFT), nullptr);
        }
        // At four the word Received takes the counter's place; below that the number and the /4
        // stand in two boxes of their own.
        if (k.landmarks == 4) {
            EXPECT_EQ(textOf(popup, PassPort::TAG_RECEIVED), k.count);
            EXPECT_EQ(popup->getText(PassPort::TAG_COUNT), nullptr);
        } else {
            EXPECT_EQ(textOf(popup, PassPort::TAG_COUNT), k.count);
            EXPECT_EQ(textOf(popup, PassPort::TAG_COUNT_OF), "/4");
        }
        popup->onClose();
        wait(0.5f);
    }
}

TEST_F(PassPortTest, LandmarkNamesFallBackToEnglishThenToNothing) {
    profile(4, 0, "2019-03-09");
    // Set before the popup is opened, so that its texts are built in German. Landmark 1 then shows
    // its German name although it has an English one too, and landmark 4 falls back to English.
    LanguageManager::getInstace()->changeLanguage("de");
    auto popup = open(1);
    const char* expected[] = {"Turm von Belem", "Nur Deutsch", "", "Old Cathedral"};
    for (int u = 0; u < 4; ++u) {
        engine::Node* card = popup->getPageChild(PassPort::TAG_LANDMARK_CARD + u);
        ASSERT_NE(card, nullptr);
        // Starts from a text no landmark has, so a card without a text box fails instead of
        // passing as a landmark without a name.
        std::string name = "<none>";
        for (engine::Node* child : card->getChildren()) {
            if (auto* box = dynamic_cast<TextBox*>(child)) {
                name = box->getText();
            }
        }
        EXPECT_EQ(name, expected[u]) << u;
    }
}

TEST_F(PassPortTest, MatchesTheStoredPicture) {
    profile(3, 0, "2019-03-09");
    // The plain coloured layer lies at order -1, behind the popup, and gives the picture a fixed
    // background.
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    open(1);
    // The reference folder is looked up beside this source file, through the path that __FILE__
    // had at compile time.
    expectScreenshot(fs::path(__FILE__).parent_path() / "reference", "passport_city1");
}

}  // namespace
