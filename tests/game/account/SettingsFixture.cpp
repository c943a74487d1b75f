/*
 * Prepares what the settings and profile popup tests run on: it adds pictures, text tables and
 * styles to the shop fixture and registers host functions that write their calls into host->calls.
 * The constructor fixes the clock, then SetUp runs the shop fixture's set-up first and ends by
 * rebuilding the sound manager, so each test starts from a new one. Tests read host->calls to see
 * what a popup asked of the platform. connectPlayer and serverName serve tests that need the game
 * server, and the second ends its run.
 */
#include "game/account/SettingsFixture.h"

#include <fstream>

#include "app/SoundManager.h"
#include "server/Database.h"
#include "server/Statement.h"

namespace {

// Each entry is a path with a width and a height. The stored screenshots are drawn with these
// pictures, so changing a size can call for new references.
constexpr FixturePicture kSettingsPictures[] = {
    {"images/common/btn/btn_blue.png", 226, 66},
    {"images/common/btn/btn_navy.png", 226, 66},
    {"images/common/icon/check.png", 30, 30},
    {"images/common/icon/checkbg.png", 36, 36},
    {"images/common/character/star.png", 200, 150},
    {"images/common/icon/profile_type1.png", 100, 100},
    {"images/common/icon/profile_type2.png", 100, 100},
    {"images/common/icon/profile_type3.png", 100, 100},
    {"images/common/icon/profile_type4.png", 100, 100},
    {"images/common/icon/profile_type5.png", 100, 100},
    {"images/common/icon/profile2.png", 100, 100},
    {"images/common/icon/profile_circle.png", 100, 100},
    {"images/popup/common/icon_invite.png", 44, 44},
    {"images/popup/common/icon_lang.png", 44, 44},
    {"images/popup/common/icon_rate.png", 44, 44},
    {"images/popup/common/icon_support.png", 44, 44},
    {"images/popup/stage/contents_cbg.png", 80, 80},
    {"images/popup/common/btn_bgm.png", 202, 78},
    {"images/popup/common/btn_effect.png", 202, 78},
    {"images/popup/common/btn_vibe.png", 202, 78},
    {"images/popup/common/lang_en.png", 160, 40},
    {"images/popup/common/lang_de.png", 160, 40},
    {"images/popup/common/lang_fr.png", 160, 40},
    {"images/popup/common/lang_es.png", 160, 40},
    {"images/popup/common/lang_pt.png", 160, 40},
    {"images/popup/common/lang_kr.png", 160, 40},
    {"images/popup/common/lang_ja.png", 160, 40},
    {"images/popup/common/lang_zh.png", 160, 40},
};

// The tests compare labels with these strings literally, so a change here has to be made there
// too. The "%s" in common_txt_userid takes the id: g-204 is shown as "ID: g-204".
constexpr char kTexts[] = R"({
  "popup_title_setting": "Settings", "common_button_login": "Log in",
  "common_button_logout": "Log out", "common_button_fanpage": "Fan Page",
  "common_button_invite": "Invite", "common_button_review": "Review",
  "common_button_support": "Support", "common_txt_en": "English", "common_txt_de": "Deutsch",
  "common_txt_kr": "한국어", "common_txt_userid": "ID: %s",
  "posting_title_invite": "Come and play with me!",
  "popup_title_nickname": "Nickname", "popup_msg_enter_nickname": "Enter your nickname.",
  "popup_msg_anytime": "You can change it anytime.", "common_button_app": "Apply",
  "popup_msg_nickname_empty": "Please enter a name with letters or numbers.",
  "popup_msg_nickname_reserved": "This name is taken by the game. Please choose your own.",
  "popup_msg_nickname_refused": "This name could not be saved. Please try another.",
  "popup_title_avatar_change": "Avatar", "popup_msg_avatar_change": "Choose your avatar.",
  "popup_title_havingfun": "Having fun?", "popup_msg_giveusrate": "Please rate us!",
  "common_button_Later": "Later", "popup_title_select_language": "Language",
  "common_button_apply": "Apply"
})";

// Holds just two keys, so any other text asked for in German has no entry in this table.
constexpr char kGermanTexts[] = R"({
  "popup_title_setting": "Einstellungen", "common_button_apply": "Anwenden"
})";

constexpr char kKoreanTexts[] = R"({
  "popup_title_setting": "설정", "common_button_apply": "적용", "common_button_play": "시작"
})";

constexpr char kStyles[] = R"({
  "popup_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":45,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#8B4A1F"},
  "popup_arial_011": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFFFFF",
                      "strokesize":2.5,"strokecolor":"#6B3212"},
  "btn_sans_001": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#8A4B00"},
  "btn_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":38,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#173E8C"},
  "btn_sans_003": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#2B2470"}
})";

// 10 June 2026, 12:00 UTC: no seasonal offer runs.
constexpr std::int64_t kNow = 1781092800;

// Returns the first argument if it is a string. With no argument or one of another type get_if
// yields null and the result is empty, so such a call is recorded as "openURL:" with nothing after
// the colon.
std::string textArg(const std::vector<HostValue>& args) {
    const auto* s = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    return s ? *s : std::string();
}

}  // namespace

SettingsTest::SettingsTest() {
    // GoogleTest constructs the fixture before it calls SetUp, so the shop set-up already runs at
    // this time.
    clockNow = kNow;
}

void SettingsTest::SetUp() {
    ShopTest::SetUp();
    addPictures(kSettingsPictures);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before useTexts runs.
    std::ofstream(root / "fonts/de.json") << kGermanTexts;
    std::ofstream(root / "fonts/kr.json") << kKoreanTexts;
    useTexts(kTexts, kStyles);
    for (const char* name : {"openURL", "sendSupportMail"}) {
        // The signature is in JNI form: one string in, nothing back. name is captured by value and
        // points to a string literal, so it stays valid after the loop has ended.
        host->add(name, "(Ljava/lang/String;)V", [this, name](const auto& a) {
            host->calls.push_back(std::string(name) + ":" + textArg(a));
            return HostValue{};
        });
    }
    for (const char* name :
         {"openReviewPage", "requestReview", "facebookLogin", "facebookLogout"}) {
        host->add(name, "()V", [this, name](const auto&) {
            // The colon is kept although there is no argument, so tests compare with
            // "openReviewPage:" and the like.
            host->calls.push_back(std::string(name) + ":");
            return HostValue{};
        });
    }
    // Drops any sound manager left from before, so the switches are read from the store of this
    // test.
    SoundManager::destroyInstance();
    SoundManager::getInstance()->initSound();
}

void SettingsTest::TearDown() {
    ShopTest::TearDown();
    SoundManager::destroyInstance();
}

void SettingsTest::connectPlayer() {
    connect();
    GameManager::getInstance()->changeScene(SCENE_LOGIN, 1, 1);
    // One frame lets the scene change take place before the test goes on.
    runner->stepFrames(1);
}

// Reads the database file directly, so the server is stopped first. It is not started again: call
// this after the last request. The query has no order and only its first row is used, which suits
// a test with one player; an empty table gives an empty string.
std::string SettingsTest::serverName() {
    server->stop();
    server::Database db((root / "server.db").string());
    server::Statement st(db, "SELECT name FROM players");
    return st.step() ? st.textAt(0) : std::string();
}
