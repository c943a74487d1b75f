/*
 * Builds the settings dialog and forwards its switches and buttons to the managers and the host.
 * initWithParams() creates the controls through addToggle() and addButton(), which bind a member
 * function to each press and tag the control so it can be found again. The login button is the one
 * that changes while the popup is open: onEnter() subscribes to the login event, and each event
 * makes showLoginState() redraw the button from the current login type. Nothing about the login is
 * cached here.
 */
#include "account/SettingPopup.h"

#include "account/LoginPopup.h"
#include "account/LoginUtil.h"
#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListeners.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "text/LanguageManager.h"
#include "text/LanguagePopup.h"
#include "text/StringUtil.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteToggleButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char BLUE_BUTTON[] = "images/common/btn/btn_blue.png";
constexpr char NAVY_BUTTON[] = "images/common/btn/btn_navy.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char FACEBOOK_ICON[] = "images/common/icon/facebook.png";
constexpr char INVITE_ICON[] = "images/popup/common/icon_invite.png";
constexpr char LANGUAGE_ICON[] = "images/popup/common/icon_lang.png";
constexpr char RATE_ICON[] = "images/popup/common/icon_rate.png";
constexpr char SUPPORT_ICON[] = "images/popup/common/icon_support.png";
constexpr char MUSIC_SHEET[] = "images/popup/common/btn_bgm.png";
constexpr char EFFECTS_SHEET[] = "images/popup/common/btn_effect.png";
constexpr char VIBRATION_SHEET[] = "images/popup/common/btn_vibe.png";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect WIDE_INSETS{50.f, 33.f, 106.f, 0.f};
const engine::Rect BUTTON_INSETS{20.f, 20.f, 105.f, 37.f};
constexpr float BUTTON_WIDTH = 266.f;
constexpr float BUTTON_HEIGHT = 66.f;
constexpr int BUTTON_FONT_SIZE = 35;
constexpr float ICON_OFFSET = 50.f;
constexpr int TEXT_OFFSET = 58;
constexpr int SWITCH_WIDTH = 101;
constexpr int SWITCH_HEIGHT = 78;

bool loggedIn() {
    return LoginUtil::getInstance()->getLoginType() >= 1;
}

}  // namespace

engine::RefPtr<SettingPopup> SettingPopup::create() {
    return engine::createWith(&SettingPopup::initWithParams);
}

// Maps a language code to the text code of its name. Korean is accepted as "ko" or "kr" and both
// give "common_txt_kr"; the listed codes are appended as they are, so "ja" gives "common_txt_ja".
// Anything else, including an empty code or a longer one such as "pt-BR", falls back to English.
std::string SettingPopup::languageTextCode(const std::string& languageCode) {
    if (languageCode == "ko" || languageCode == "kr") {
        return "common_txt_kr";
    }
    for (const char* code : {"de", "fr", "es", "pt", "ja", "zh"}) {
        if (languageCode == code) {
            return std::string("common_txt_") + code;
        }
    }
    return "common_txt_en";
}

// Takes the first id that is not empty: the user index, then the player id, then the host's unique
// identifier. The popup shows this id and the support mail carries it, so both must come from here
// to match.
std::string SettingPopup::playerId() {
    UserInfo* user = UserInfo::getInstance();
    if (!user->getUseridx().empty()) {
        return user->getUseridx();
    }
    if (!user->getPlayerId().empty()) {
        return user->getPlayerId();
    }
    return getUniqueIdentifier();
}

bool SettingPopup::initWithParams() {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 616.f, 450.f, 0.f, -4.f, 0)
        ->setTag(TAG_FRAME);
    if (TextBox* title = PopupBuilder::addText(c, 250, 50, "popup_sans_002", 45,
                                               "popup_title_setting", 0.f, 169.f, 2)) {
        title->setTag(TAG_TITLE);
    }
    SoundManager* sound = SoundManager::getInstance();
    // The switch takes an "off" state, hence the negation: with music enabled, isBgmEnabled() is
    // true and the switch is created with off = false.
    addToggle(MUSIC_SHEET, !sound->isBgmEnabled(), -114.f, TAG_MUSIC,
              &SettingPopup::onToggleBGMHandler);
    addToggle(EFFECTS_SHEET, !sound->isSoundEnabled(), 0.f, TAG_EFFECTS,
              &SettingPopup::onToggleSoundHandler);
    addToggle(VIBRATION_SHEET, !sound->isVibeEnabled(), 114.f, TAG_VIBRATION,
              &SettingPopup::onToggleVibeHandler);

    // The six buttons form two columns at x -135 and 135. The columns are 270 apart for a width of
    // 266, and the rows are 67 apart for a height of 66, so a wider or taller button would overlap
    // its neighbour.
    addButton(BLUE_BUTTON, WIDE_INSETS, nullptr, "btn_sans_002", "common_button_login", -135.f,
              -3.f, TAG_LOGIN, &SettingPopup::onFacebookHandler);
    // The button was just created with its logged-out look; this corrects it for a player who is
    // already logged in. It has to follow addButton(), because the button is looked up by its tag.
    showLoginState();
    addButton(BLUE_BUTTON, WIDE_INSETS, FACEBOOK_ICON, "btn_sans_002", "common_button_fanpage",
              135.f, -3.f, TAG_FANPAGE, &SettingPopup::onFanpageHandler);
    addButton(YELLOW_BUTTON, WIDE_INSETS, INVITE_ICON, "btn_sans_001", "common_button_invite",
              -135.f, -70.f, TAG_INVITE, &SettingPopup::onInviteHandler);
    addButton(YELLOW_BUTTON, BUTTON_INSETS, LANGUAGE_ICON, "btn_sans_001",
              languageTextCode(LanguageManager::getInstace()->languageCode), 135.f, -70.f,
              TAG_LANGUAGE, &SettingPopup::onChangeLanguage);
    addButton(YELLOW_BUTTON, BUTTON_INSETS, RATE_ICON, "btn_sans_001", "common_button_review",
              -135.f, -137.f, TAG_REVIEW, &SettingPopup::onRateUsHandler);
    addButton(YELLOW_BUTTON, BUTTON_INSETS, SUPPORT_ICON, "btn_sans_001", "common_button_support",
              135.f, -137.f, TAG_SUPPORT, &SettingPopup::onSupportHandler);

    if (TextBox* id =
            PopupBuilder::addText(c, 250, 40, "popup_arial_011", 20, "", 0.f, -190.f, 2)) {
        // The translated text holds a "%s" where the id goes. It is replaced as plain text rather
        // than used as a format string, so other percent signs in a translation do no harm.
        id->setText(StringUtil::replaceAll(
            LanguageManager::getInstace()->getText("common_txt_userid"), "%s", playerId()));
        id->setTag(TAG_USER_ID);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 294.f, 207.f, [this] { onClose(); }, 3)) {
        close->setTag(TAG_CLOSE);
    }
    return true;
}

void SettingPopup::onEnter() {
    BasePopup::onEnter();
    // Entering again must not add another listener, or one login event would redraw the button
    // twice.
    if (listeningForLogin) {
        return;
    }
    listeningForLogin = true;
    auto listener = engine::EventListenerCustom::create(
        EVENT_FACEBOOK_LOGINUPDATE, [this](engine::EventCustom*) { onLoginUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

// The action is a pointer to a member function, called on this popup at each press. That lets one
// helper serve all three switches, which share the same height and differ in sheet, x, tag and
// action.
void SettingPopup::addToggle(const char* sheet, bool off, float x, int tag,
                             void (SettingPopup::*action)()) {
    if (SpriteToggleButton* toggle = PopupBuilder::addSwitch(
            getContent(), sheet, SWITCH_WIDTH, SWITCH_HEIGHT, off, x, 87.f,
            [this, action] { (this->*action)(); }, 3)) {
        toggle->setTag(tag);
    }
}

// Returns null when the button cannot be created, and then adds nothing to the content.
SpriteButton* SettingPopup::addButton(const char* picture, const engine::Rect& insets,
                                      const char* icon, const std::string& style,
                                      const std::string& code, float x, float y, int tag,
                                      void (SettingPopup::*action)()) {
    engine::RefPtr<SpriteButton> button =
        SpriteButton::create(PopupBuilder::nineSlice(picture, insets, BUTTON_WIDTH, BUTTON_HEIGHT));
    if (!button) {
        return nullptr;
    }
    if (icon) {
        // With an icon, the text is moved by 58 to make room for it; without one it stays at
        // offset 0.
        button->setTextBox(style, BUTTON_FONT_SIZE, code, TEXT_OFFSET, 0, 0);
        // The temporary reference returned by getSprite() lives until the end of this statement,
        // so the raw pointer is valid during the call.
        button->addIcon(ImageManager::getSprite(icon).get(), ICON_OFFSET, 0.f);
    } else {
        button->setTextBox(style, BUTTON_FONT_SIZE, code, 0, 0, 0);
    }
    button->setClickHandler([this, action](void*) { (this->*action)(); });
    button->setPosition(x, y);
    button->setTag(tag);
    getContent()->addChild(button, 3);
    // The local reference ends here, but the button is by now a child of the content, which keeps
    // it alive for the caller.
    return button;
}

// Replaces both the picture and the text style, since the two states differ in both: navy with
// "btn_sans_003" when logged in, blue with "btn_sans_002" when logged out. The new picture uses
// the same size and insets as the first one, so the layout stays put.
void SettingPopup::showLoginState() {
    SpriteButton* button = getButton(TAG_LOGIN);
    if (!button) {
        return;
    }
    const bool in = loggedIn();
    button->changeTextrue(PopupBuilder::nineSlice(in ? NAVY_BUTTON : BLUE_BUTTON, WIDE_INSETS,
                                                  BUTTON_WIDTH, BUTTON_HEIGHT));
    button->setTextBox(in ? "btn_sans_003" : "btn_sans_002", BUTTON_FONT_SIZE,
                       in ? "common_button_logout" : "common_button_login", 0, 0, 0);
    button->setEnabled(true);
}

void SettingPopup::onToggleBGMHandler() {
    SoundManager::getInstance()->onBgmSwitch();
}

void SettingPopup::onToggleSoundHandler() {
    SoundManager::getInstance()->onSoundSwitch();
}

void SettingPopup::onToggleVibeHandler() {
    SoundManager::getInstance()->onVibeSwitch();
}

// Acts on the login type at the time of the press, not on the text the button shows. Logged out,
// it opens LoginPopup, which starts the login itself; logged in, it logs out directly. In both
// cases the button is redrawn later, when the login event arrives.
void SettingPopup::onFacebookHandler() {
    if (!loggedIn()) {
        if (auto popup = LoginPopup::create()) {
            GameManager::getInstance()->showPopup(popup, true);
        }
        return;
    }
    LoginUtil::getInstance()->logout();
}

void SettingPopup::onFanpageHandler() {
    openURL(GameConfig::m_FanPageUrl);
}

void SettingPopup::onInviteHandler() {
    sharedInvite(LanguageManager::getInstace()->getText("posting_title_invite"));
}

void SettingPopup::onChangeLanguage() {
    if (auto popup = LanguagePopup::create()) {
        GameManager::getInstance()->showPopup(popup, true);
    }
}

void SettingPopup::onRateUsHandler() {
    // Goes straight to the review page, without the host's review prompt that RatePopup may use,
    // but sets the same KEY_RATE_OPEN flag.
    openReviewPage();
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey(KEY_RATE_OPEN, true);
    store->flush();
}

void SettingPopup::onSupportHandler() {
    sendSupportMail(playerId());
}

void SettingPopup::onLoginUpdate() {
    showLoginState();
}

// Null when the tag is absent or belongs to something that is not a SpriteButton, such as a switch
// or a text.
SpriteButton* SettingPopup::getButton(int tag) const {
    return dynamic_cast<SpriteButton*>(getContentByTag(tag));
}

SpriteToggleButton* SettingPopup::getToggle(int tag) const {
    return dynamic_cast<SpriteToggleButton*>(getContentByTag(tag));
}

TextBox* SettingPopup::getUserIdText() const {
    return dynamic_cast<TextBox*>(getContentByTag(TAG_USER_ID));
}
