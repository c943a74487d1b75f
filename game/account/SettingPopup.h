#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;
class SpriteToggleButton;
class TextBox;

// The settings: switches for music, effects and vibration, the social login, the fan page,
// an invitation, the interface language, the store's review page, a support mail, and the
// player's id to quote in it.
class SettingPopup : public BasePopup {
  public:
    static constexpr int TAG_LOGIN = 1;
    static constexpr int TAG_FANPAGE = 2;
    static constexpr int TAG_INVITE = 3;
    static constexpr int TAG_LANGUAGE = 4;
    static constexpr int TAG_REVIEW = 5;
    static constexpr int TAG_SUPPORT = 6;
    static constexpr int TAG_MUSIC = 7;
    static constexpr int TAG_EFFECTS = 8;
    static constexpr int TAG_VIBRATION = 9;
    static constexpr int TAG_FRAME = 10;
    static constexpr int TAG_TITLE = 11;
    static constexpr int TAG_USER_ID = 12;
    static constexpr int TAG_CLOSE = 13;

    static engine::RefPtr<SettingPopup> create();
    bool initWithParams();
    std::string getClassName() const override { return "SettingPopup"; }
    void onEnter() override;

    // The text code naming a language on the language button; English for any unknown code.
    static std::string languageTextCode(const std::string& languageCode);
    // The id the player quotes to support: the server's, else the game service's, else the
    // device's.
    static std::string playerId();

    void onToggleBGMHandler();
    void onToggleSoundHandler();
    void onToggleVibeHandler();
    void onFacebookHandler();
    void onFanpageHandler();
    void onInviteHandler();
    void onChangeLanguage();
    void onRateUsHandler();
    void onSupportHandler();
    // The login reported back: the login button follows the new state.
    void onLoginUpdate();

    SpriteButton* getButton(int tag) const;
    SpriteToggleButton* getToggle(int tag) const;
    TextBox* getUserIdText() const;

    SettingPopup() = default;

  private:
    void addToggle(const char* sheet, bool off, float x, int tag, void (SettingPopup::*action)());
    SpriteButton* addButton(const char* picture, const engine::Rect& insets, const char* icon,
                            const std::string& style, const std::string& code, float x, float y,
                            int tag, void (SettingPopup::*action)());
    void showLoginState();

    bool listeningForLogin = false;
};
