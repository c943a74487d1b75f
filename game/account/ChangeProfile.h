#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class ButtonGroup;
class SpriteButton;

// Picks the player's avatar: one of the built-in pictures, or the social network's photo
// while the player is signed in to it or to the game services.
class ChangeProfile : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_PANEL = 2;
    static constexpr int TAG_TITLE = 3;
    static constexpr int TAG_GROUP = 4;
    static constexpr int TAG_MESSAGE = 5;
    static constexpr int TAG_APPLY = 6;
    static constexpr int TAG_CLOSE = 7;
    static constexpr int BUILT_IN_AVATARS = 5;

    static engine::RefPtr<ChangeProfile> create();
    bool initWithParams();
    std::string getClassName() const override { return "ChangeProfile"; }

    // Whether the social photo is one of the choices.
    static bool offersSocialPicture();
    // The choice shown as selected for an avatar type (0 the social photo, 1..5 built in).
    static int selectionFor(int avatarType, bool withSocial);
    // The avatar type a choice stands for.
    static int avatarTypeFor(int choice, bool withSocial);

    engine::RefPtr<engine::Node> createItem(int index, bool selected, bool withSocial);
    void onChangeHandler();
    void onRequestCompleted(bool ok, rapidjson::Document& response);

    ButtonGroup* getGroup() const;
    bool hasSocialChoice() const { return withSocial; }

    ChangeProfile() = default;

  private:
    bool withSocial = false;
};
