#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"
#include "ui/PopupType.h"

class SpriteButton;
class TextBox;

// The purchase flow's notices: payment success (1) and failure (2), which run their close
// action and close by themselves after 2.5 s. Other kinds show a close button instead.
class NoticePopup : public BasePopup {
  public:
    static constexpr float AUTO_CLOSE_DELAY = 2.5f;
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_PANEL = 2;
    static constexpr int TAG_TITLE = 3;
    static constexpr int TAG_MESSAGE = 4;
    static constexpr int TAG_CHARACTER = 5;
    static constexpr int TAG_SHADOW = 6;
    static constexpr int TAG_CLOSE = 7;

    static engine::RefPtr<NoticePopup> create(int kind, const std::string& text, Callback callback);
    bool initWithParams(int kind, const std::string& text);
    std::string getClassName() const override { return "NoticePopup"; }

    void createPaymentSuccess();
    void createPaymentCancel();
    // Runs the close action once, then closes.
    void onTimerHandler(float dt);
    void onTimerClose();

    // What runs when the notice goes, at most once; may be empty.
    void setCloseAction(std::function<void()> action) { closeAction = std::move(action); }
    int getKind() const { return kind; }
    TextBox* getTitle() const;
    TextBox* getMessage() const;
    SpriteButton* getCloseButton() const;

    NoticePopup() = default;

  private:
    void addTexts(const std::string& titleCode, const std::string& messageCode);
    void addCharacter(const std::string& path, float w, float h, float x, float y);
    void runCloseAction();

    int kind = 0;
    std::function<void()> closeAction;
};
