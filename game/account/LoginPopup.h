#pragma once

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;

// The login dialog the settings open: a Facebook button (and an Apple one where the
// platform offers it). It closes itself when the login reports back.
class LoginPopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_PANEL = 3;
    static constexpr int TAG_FACEBOOK = 4;
    static constexpr int TAG_APPLE = 5;
    static constexpr int TAG_CLOSE = 6;

    static engine::RefPtr<LoginPopup> create();
    bool initWithParams();
    std::string getClassName() const override { return "LoginPopup"; }
    void onEnter() override;

    void onFacebookSignIn();
    void onAppleSignIn();
    // The login reported back: close.
    void loginUpdate();

    LoginPopup() = default;

  private:
    bool listeningForLogin = false;
};
