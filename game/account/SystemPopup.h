#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"
#include "ui/PopupType.h"

class SessionPopups;
class SpriteButton;
class TextBox;

// The system's own prompts: the quit confirmation (7), the reconnect prompt (10), the
// restart prompt (11), the connection check (18) and the social-session error (19), each
// with one action button. Any other kind shows only the frame, the panel and a close button.
// The reconnect and restart prompts do not close on the back key.
class SystemPopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_PANEL = 2;
    static constexpr int TAG_TITLE = 3;
    static constexpr int TAG_MESSAGE = 4;
    static constexpr int TAG_CLIP = 5;
    static constexpr int TAG_HAT = 6;
    static constexpr int TAG_PICTURE = 7;
    static constexpr int TAG_ACTION = 8;
    static constexpr int TAG_CLOSE = 9;
    // The character inside the clip.
    static constexpr int TAG_CHARACTER = 1;

    static engine::RefPtr<SystemPopup> create(int kind, const std::string& text, Callback callback);
    bool initWithParams(int kind, const std::string& text);
    std::string getClassName() const override { return "SystemPopup"; }

    // Lets the session flows and the back key open these prompts and close popups.
    static void installSessionPopups(SessionPopups& popups);

    void createExit();
    void createLostConnect();
    void createLostInternet();

    // Close, then end the game.
    void onQuitGameHandler();
    // Close, show the progress overlay and send the failed request again.
    void onReconnect();
    // Close, drop every queued request and start over from the login scene.
    void onReload();
    // Close without further action.
    void onTimerClose();

    int getKind() const { return kind; }
    TextBox* getTitle() const;
    TextBox* getMessage() const;
    SpriteButton* getActionButton() const;
    SpriteButton* getCloseButton() const;
    engine::Node* getClip() const { return clip; }

    SystemPopup() = default;

  private:
    void createInternetCheck();
    void createSessionError(const std::string& text);
    void addTitle(const std::string& code);
    TextBox* addMessage(const std::string& code);
    void addActionButton(const std::string& code, void (SystemPopup::*action)());
    void addCloseButton();
    // The character with the hat and the wifi waves of the connection prompts.
    void addConnectionPictures();

    int kind = 0;
    engine::Node* clip = nullptr;
};
