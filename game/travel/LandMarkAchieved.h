#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class CustomCheckBox;
class SpriteButton;

// Shown after a landmark stage is cleared: books the landmark with the server, prepares the
// map's building animation for a landmark new to the player, and offers to share it.
class LandMarkAchieved : public BasePopup {
  public:
    static constexpr char EARN_SOUND[] = "sound/game/landmark_earn.mp3";
    static constexpr int TAG_OK_BUTTON = 1;
    static constexpr int TAG_NAME = 2;

    static engine::RefPtr<LandMarkAchieved> create(int landmark);
    bool initWithParams(int landmark);
    std::string getClassName() const override { return "LandMarkAchieved"; }
    void onEnter() override;

    void onShareHandler();
    void onRequestCompleted(bool ok, rapidjson::Document& answer);

    int getLandmark() const { return landmark; }
    CustomCheckBox* getShareBox() const { return shareBox.get(); }
    SpriteButton* getOkButton() const;
    bool isBooked() const { return booked; }

    static std::string shareLink(int landmark);
    static std::string shareImage(int landmark);

    LandMarkAchieved() = default;

  private:
    int landmark = 1;
    bool sent = false;
    bool booked = false;
    engine::RefPtr<CustomCheckBox> shareBox;
};
