/*
 * Prepares the shop fixture for tests of the gift and stamp popups, and counts the profile and
 * item updates raised while a test runs. Setting up installs plain pictures, texts and styles and
 * then starts listening; tests read a count before and after an action and compare the two. No
 * session is opened by the set-up: a test connects the player first and unlocks hints after that,
 * since the unlock is a request to the server. The listeners point back at the fixture and are
 * removed before the base is torn down.
 */
#include "game/shop/GiftFixture.h"

#include "app/EventNames.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"

namespace {

// The gift and stamp popups' pictures, plain colours at the assets' sizes.
constexpr FixturePicture kGiftPictures[] = {
    {"images/common/frame/frame_brown2.png", 100, 100},
    {"images/common/frame/frame_shadow.png", 440, 480},
    {"images/common/icon/unlimited.png", 64, 64},
    {"images/common/icon/watch.png", 44, 44},
    {"images/common/item/cbg_count.png", 40, 40},
    {"images/popup/daily/cbg.png", 770, 460},
    {"images/popup/daily/cbg_off.png", 124, 170},
    {"images/popup/daily/cbg_on.png", 124, 170},
    {"images/popup/daily/cbg_daily.png", 130, 178},
    {"images/popup/daily/cbg_title.png", 100, 30},
    {"images/popup/daily/frame_title.png", 420, 72},
    {"images/popup/daily/received.png", 90, 90},
    {"images/popup/daily/talkbox.png", 170, 190},
    {"images/popup/item/cbg.png", 100, 100},
    {"images/popup/item/cbg_giftbox.png", 220, 150},
    {"images/popup/item/cbg_item.png", 120, 120},
};

// Tests compare what a popup shows with these strings, so a change here must be made there too:
// "Day %s" is expected as "Day 3", and an amount of 10 as "10 Gems".
constexpr char kGiftTexts[] = R"({
  "common_txt_day": "Day %s", "common_txt_gem": "Gems", "common_button_great": "Great!",
  "common_button_receive": "Receive", "common_button_accept": "Accept",
  "common_button_watch": "Watch",
  "popup_title_dailystamp": "Daily Stamp", "popup_msg_dailystamp": "Come back every day!",
  "popup_title_free_bonus_gem": "Free Gems", "popup_msg_free_bonus_gem": "Watch a video!",
  "popup_txt_item_unlock": "Hints Unlocked", "popup_msg_item_unlock": "Three hints for you.",
  "popup_title_welcome": "Welcome Back", "popup_msg_welcome": "A gift for you.",
  "popup_msg_gift": "A gift from the team.", "popup_msg_gift_sorry": "Sorry for the trouble."
})";

// Sizes, colours and strokes go into the drawn popups, so a change here can show up in the
// screenshot tests.
constexpr char kGiftStyles[] = R"({
  "btn_sans_001": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#8A4B00"},
  "popup_sans_006": {"fontname":"Berlin Sans FB Demi","fontsize":30,"fontcolor":"#FFFFFF",
                     "strokesize":2.5,"strokecolor":"#B85A00"},
  "popup_sans_008": {"fontname":"Berlin Sans FB Demi","fontsize":24,"fontcolor":"#FFFFFF",
                     "strokesize":2,"strokecolor":"#8B4A1F"},
  "popup_sans_011": {"fontname":"Berlin Sans FB Demi","fontsize":24,"fontcolor":"#FFFFFF",
                     "strokesize":2,"strokecolor":"#8B1E1E"},
  "popup_arial_003": {"fontname":"Arial","fontsize":30,"fontcolor":"#5F2B11"},
  "popup_arial_011": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFFFFF",
                      "strokesize":2.5,"strokecolor":"#6B3212"}
})";

}  // namespace

void GiftTest::SetUp() {
    ShopTest::SetUp();
    addPictures(kGiftPictures);
    useTexts(kGiftTexts, kGiftStyles);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Both listeners are kept because the dispatcher needs them again for the removal in
    // TearDown().
    userInfoListener = dispatcher->addCustomEventListener(
        EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { ++events[EVENT_UPDATE_USERINFO]; });
    itemsListener = dispatcher->addCustomEventListener(
        EVENT_UPDATE_ITEMS, [this](engine::EventCustom*) { ++events[EVENT_UPDATE_ITEMS]; });
}

void GiftTest::TearDown() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListener(userInfoListener);
    dispatcher->removeEventListener(itemsListener);
    ShopTest::TearDown();
}

void GiftTest::connectPlayer() {
    connect();
    GameManager::getInstance()->changeScene(SCENE_LOGIN, 1, 1);
    runner->stepFrames(2);
}

void GiftTest::unlockHints() {
    // The answer goes straight into the profile. settle() must succeed before a caller reads the
    // hints; if it does not, the assertion ends this helper but not the calling test.
    NetworkHandler::getInstance()->sendRequest(ServerCommand::postItemUnlock(
        [](bool, rapidjson::Document& a) { UserInfo::getInstance()->setUserInfo(a); }));
    ASSERT_TRUE(settle());
}

// Parsing copies the strings, so the text need not outlive the call. A parse error is not reported
// here, so callers pass valid JSON.
rapidjson::Document GiftTest::json(const char* text) {
    rapidjson::Document doc;
    doc.Parse(text);
    return doc;
}

// Looks the name up without adding it, so an event that was not heard, or is not listened for,
// reads 0.
int GiftTest::raised(const std::string& event) const {
    const auto found = events.find(event);
    return found == events.end() ? 0 : found->second;
}
