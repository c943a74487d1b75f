#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

namespace engine {
class EditBox;
}

class NetworkRequest;
class SpriteButton;
class TextBox;

// Edits the player's display name. The server cleans and checks it; only the name it
// accepts is kept, and a refusal is told in the popup, which stays open for another try.
class ChangeNickName : public BasePopup {
  public:
    static constexpr int TAG_INPUT = 0;
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_PROMPT = 3;
    static constexpr int TAG_MESSAGE = 4;
    static constexpr int TAG_APPLY = 5;
    static constexpr int TAG_CLOSE = 6;
    static constexpr int TAG_REFUSAL = 7;
    static constexpr int MAX_LENGTH = 20;

    static engine::RefPtr<ChangeNickName> create();
    bool initWithParams();
    std::string getClassName() const override { return "ChangeNickName"; }
    void onEnter() override;
    void onExit() override;

    // The text code telling why the server refused a name.
    static std::string refusalTextCode(const std::string& reason);

    void onApplyHandler();
    void onUpdateNicknameHandler(bool ok, rapidjson::Document& response);

    engine::EditBox* getInput() const;
    TextBox* getMessage() const;
    // Why the last name was refused; null until one was.
    TextBox* getRefusal() const;
    // A name is on its way to the server.
    bool isWaiting() const;

    ChangeNickName() = default;

  private:
    void build();

    bool built = false;
    engine::RefPtr<NetworkRequest> pending;
};
