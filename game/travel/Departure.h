#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class CustomCheckBox;
class SpriteButton;

// The departure from the current city: the passport is stamped, the player may share the
// moment, and the close (whose callback the map sets) starts the flight.
class Departure : public BasePopup {
  public:
    static constexpr int TAG_STAMP = 1;
    static constexpr int TAG_SHARE_TEXT = 2;
    static constexpr int TAG_OK_BUTTON = 3;
    static constexpr int TAG_CLOSE_BUTTON = 4;
    static constexpr float STAMP_DELAY = 0.4f;
    static constexpr float STAMP_TIME = 0.5f;

    static engine::RefPtr<Departure> create();
    bool initWithParams();
    std::string getClassName() const override { return "Departure"; }

    void onShareHandler();
    void onAniCompleted();

    CustomCheckBox* getShareBox() const { return shareBox.get(); }
    SpriteButton* getOkButton() const;
    engine::Node* getStamp() const { return getContentByTag(TAG_STAMP); }
    bool isStampDone() const { return stampDone; }

    // The links the share uses.
    static std::string shareLink(int city);
    static std::string shareImage(int city);

    Departure() = default;

  private:
    int city = 1;
    engine::RefPtr<CustomCheckBox> shareBox;
    bool stampDone = false;
};
