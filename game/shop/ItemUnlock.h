#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;

// Tells the player the hint item is unlocked, three hints to start with, and confirms it to
// the server, whose answer brings the hints into the profile.
class ItemUnlock : public BasePopup {
  public:
    static constexpr int TAG_ACCEPT = 1;
    static constexpr char OPEN_SOUND[] = "sound/game/landmark_earn.mp3";

    static engine::RefPtr<ItemUnlock> create();
    bool initWithParams();
    std::string getClassName() const override { return "ItemUnlock"; }

    void onAcceptHandler();
    void onAcceptComplete(bool ok, rapidjson::Document& response);

    SpriteButton* getAcceptButton() const { return acceptButton.get(); }

    ItemUnlock() = default;

  private:
    engine::RefPtr<SpriteButton> acceptButton;
};
