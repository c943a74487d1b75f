#pragma once

#include "ui/BaseLayer.h"

class SpriteButton;

// The title screen (scene type 2): background and logo, the social login/logout button and
// the play button that connects to the game server.
class LoginScene : public BaseLayer {
  public:
    static constexpr int TAG_LOGIN_BUTTON = 0;
    // A leftover busy indicator, removed once the screen is set up.
    static constexpr int TAG_BUSY = 1;
    static constexpr int TAG_BACKGROUND = 2;
    static constexpr int TAG_LOGO = 3;
    static constexpr int TAG_PLAY_BUTTON = 4;
    static constexpr float BUTTON_Y = 92.f;
    static constexpr float BUTTON_OFFSET_X = 130.f;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<LoginScene> create();
    bool init() override;
    std::string getClassName() const override { return "LoginScene"; }

    void onLoaded();
    void onResize() override;
    void loginButtonCallback();
    void playButtonCallback();
    // Re-reads the login state: the login button's picture, text and enabled state.
    void loginUpdate();

    SpriteButton* getLoginButton() const;
    SpriteButton* getPlayButton() const;

    LoginScene() = default;

  private:
    void showLoginState(SpriteButton* button);
};
