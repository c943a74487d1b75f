// The settings popup: its switches persist, its buttons reach the host, the language button
// names the current language, the id shown is the best one known, and the login button
// follows the login reports. The rating prompt records what the player chose.

#include <rapidjson/document.h>

#include <string>

#include "account/LoginPopup.h"
#include "account/RatePopup.h"
#include "account/SettingPopup.h"
#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/SoundManager.h"
#include "app/StoreKeys.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "game/account/SettingsFixture.h"
#include "text/LanguageManager.h"
#include "text/LanguagePopup.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteToggleButton.h"
#include "ui/TextBox.h"

namespace {

// Looks only at the newest recorded call, so a check has to come straight after the tap it is
// about. An empty record gives false, because back() on an empty vector is undefined.
bool lastCall(const nettest::TestHost& host, const std::string& call) {
    return !host.calls.empty() && host.calls.back() == call;
}

TEST_F(SettingsTest, TheSwitchesFlipTheSoundSettingsAndKeepThemAcrossARestart) {
    struct Case {
        int tag;
        const char* key;
        // A pointer to a member function lets one loop ask a different getter for each switch.
        bool (SoundManager::*enabled)() const;
    };
    const Case cases[] = {
        {SettingPopup::TAG_MUSIC, KEY_BGM_ENABLED, &SoundManager::isBgmEnabled},
        {SettingPopup::TAG_EFFECTS, KEY_SOUND_ENABLED, &SoundManager::isSoundEnabled},
        {SettingPopup::TAG_VIBRATION, KEY_VIBE_ENABLED, &SoundManager::isVibeEnabled},
    };
    SettingPopup* popup = show(SettingPopup::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SpriteToggleButton* toggle = popup->getToggle(c.tag);
        ASSERT_NE(toggle, nullptr);
        // The switch shows "off" (frame 1) exactly when the setting is off.
        EXPECT_FALSE(toggle->getState());
        tapNode(toggle);
        EXPECT_TRUE(toggle->getState());
        EXPECT_FALSE((SoundManager::getInstance()->*c.enabled)());
        // The default passed here is true, so a key that was never written would fail the check;
        // only a stored false passes.
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(c.key, true));
    }
    // Back on for music only.
    tapNode(popup->getToggle(SettingPopup::TAG_MUSIC));
    EXPECT_TRUE(SoundManager::getInstance()->isBgmEnabled());

    // A new start reads the stored switches, and a new popup shows them.
    SoundManager::destroyInstance();
    // Both singletons are dropped before initSound, so the states checked below have to come from
    // the store and not from memory. Music was tapped twice and is on again (state false); effects
    // and vibration were tapped once and stay off (state true).
    engine::UserDefault::destroyInstance();
    SoundManager::getInstance()->initSound();
    popup->onClose();
    wait(0.5f);
    SettingPopup* again = show(SettingPopup::create());
    EXPECT_FALSE(again->getToggle(SettingPopup::TAG_MUSIC)->getState());
    EXPECT_TRUE(again->getToggle(SettingPopup::TAG_EFFECTS)->getState());
    EXPECT_TRUE(again->getToggle(SettingPopup::TAG_VIBRATION)->getState());
}

TEST_F(SettingsTest, TheButtonsReachTheHost) {
    // The page address is a static of GameConfig and outlives the test, so the last line clears it
    // again.
    GameConfig::m_FanPageUrl = "https://fans.example.org/glimmer";
    SettingPopup* popup = show(SettingPopup::create());
    tapNode(popup->getButton(SettingPopup::TAG_FANPAGE));
    EXPECT_TRUE(lastCall(*host, "openURL:https://fans.example.org/glimmer"));
    tapNode(popup->getButton(SettingPopup::TAG_INVITE));
    EXPECT_TRUE(lastCall(*host, "sharedInvite:Come and play with me!"));
    tapNode(popup->getButton(SettingPopup::TAG_SUPPORT));
    // The support mail is given the device's id, the same one the id test below sees while no
    // better id is known.
    EXPECT_TRUE(lastCall(*host, "sendSupportMail:device-net-1"));
    // Read before the tap with a default of false, so the true found afterwards can only come from
    // the review button.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(KEY_RATE_OPEN, false));
    tapNode(popup->getButton(SettingPopup::TAG_REVIEW));
    EXPECT_TRUE(lastCall(*host, "openReviewPage:"));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(KEY_RATE_OPEN, false));
    tapNode(popup->getButton(SettingPopup::TAG_LANGUAGE));
    wait(0.6f);
    EXPECT_EQ(shown<LanguagePopup>().size(), 1u);
    GameConfig::m_FanPageUrl.clear();
}

TEST_F(SettingsTest, TheLoginButtonFollowsTheLoginReports) {
    SettingPopup* popup = show(SettingPopup::create());
    SpriteButton* login = popup->getButton(SettingPopup::TAG_LOGIN);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getTextBox()->getText(), "Log in");
    // Logged out: the login dialog opens.
    tapNode(login);
    wait(0.6f);
    EXPECT_EQ(shown<LoginPopup>().size(), 1u);

    // The event carries no data, so the host's answer has to change before the event is sent; the
    // popup then picks up the new state from there.
    host->facebookLoggedIn = true;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_FACEBOOK_LOGINUPDATE);
    wait(0.6f);
    // The same event that relabels the button also closes the login dialog, which the test never
    // closes itself.
    EXPECT_TRUE(shown<LoginPopup>().empty());
    EXPECT_EQ(login->getTextBox()->getText(), "Log out");
    EXPECT_TRUE(login->isEnabled());
    // Logged in: a logout, with no change on screen until the host reports it.
    tapNode(login);
    // The host function only records the call and leaves facebookLoggedIn true, so the label must
    // still read "Log out" until the report arrives.
    EXPECT_TRUE(lastCall(*host, "facebookLogout:"));
    EXPECT_EQ(login->getTextBox()->getText(), "Log out");
    host->facebookLoggedIn = false;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_FACEBOOK_LOGINUPDATE);
    // No wait comes before this check: the label changes while the event is being dispatched.
    EXPECT_EQ(login->getTextBox()->getText(), "Log in");
}

// "ko" and "kr" share one text code, while a language without an entry of its own ("it") and an
// empty code both fall back to English.
TEST_F(SettingsTest, TheLanguageButtonNamesTheCurrentLanguage) {
    const struct {
        const char* code;
        const char* textCode;
        const char* shown;
    } cases[] = {
        {"en", "common_txt_en", "English"}, {"de", "common_txt_de", "Deutsch"},
        {"ko", "common_txt_kr", "한국어"},  {"kr", "common_txt_kr", "한국어"},
        {"ja", "common_txt_ja", nullptr},   {"it", "common_txt_en", "English"},
        {"", "common_txt_en", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SettingPopup::languageTextCode(c.code), c.textCode);
        // The fixture's table has no text for common_txt_ja, so for Japanese only the mapping from
        // code to text code is checked.
        if (!c.shown) {
            continue;
        }
        // Only the code is set: the button's text comes from the English table here.
        LanguageManager::getInstace()->languageCode = c.code;
        // The popup is built but never shown: the label has to be in place as soon as create
        // returns.
        auto popup = SettingPopup::create();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getButton(SettingPopup::TAG_LANGUAGE)->getTextBox()->getText(), c.shown);
    }
    // The language manager is shared, so the code is put back for whatever runs after this test.
    LanguageManager::getInstace()->languageCode = "en";
}

// Each step adds a better id and leaves the earlier ones in place, so the order of preference is
// tested and not just which id is present: device-net-1, then g-204, then 1187.
TEST_F(SettingsTest, TheIdShownIsTheServersThenTheGameServicesThenTheDevices) {
    // Builds a new popup on each call, so the text reflects the ids known at that moment. A failed
    // create gives an empty string, which fails the comparison instead of dereferencing null.
    auto idShown = [] {
        auto popup = SettingPopup::create();
        return popup ? popup->getUserIdText()->getText() : std::string();
    };
    EXPECT_EQ(idShown(), "ID: device-net-1");
    UserInfo::getInstance()->setPlayerIds("", "g-204");
    EXPECT_EQ(idShown(), "ID: g-204");
    rapidjson::Document answer;
    answer.Parse(R"({"useridx":"1187"})");
    UserInfo::getInstance()->setUserinfoAll(answer);
    EXPECT_EQ(idShown(), "ID: 1187");
}

TEST_F(SettingsTest, TheRatePromptRemembersTheChoice) {
    auto* store = engine::UserDefault::getInstance();
    RatePopup* rate = show(RatePopup::create());
    tapNode(rate->getButton(RatePopup::TAG_LATER));
    // "Later" stores true under the app version as key and leaves KEY_RATE_OPEN alone; only the
    // review button sets that one.
    EXPECT_TRUE(store->getBoolForKey(nettest::kAppVersion, false));
    EXPECT_FALSE(store->getBoolForKey(KEY_RATE_OPEN, false));
    EXPECT_TRUE(rate->isClosing());
    // Lets the first prompt finish closing before the second is shown.
    wait(0.5f);

    // This platform may show the host's own review prompt.
    rate = show(RatePopup::create());
    tapNode(rate->getButton(RatePopup::TAG_REVIEW));
    // The prompt asks for requestReview, while the review button of the settings popup calls
    // openReviewPage; both set KEY_RATE_OPEN.
    EXPECT_TRUE(lastCall(*host, "requestReview:"));
    EXPECT_TRUE(store->getBoolForKey(KEY_RATE_OPEN, false));
    EXPECT_TRUE(rate->isClosing());
}

}  // namespace
