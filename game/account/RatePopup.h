#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;

// Asks the player to rate the game: to the store's review (or the host's own prompt), or
// later, which is remembered for this version of the app.
class RatePopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_PANEL = 2;
    static constexpr int TAG_TITLE = 3;
    static constexpr int TAG_MESSAGE = 4;
    static constexpr int TAG_CLIP = 5;
    static constexpr int TAG_LATER = 6;
    static constexpr int TAG_REVIEW = 7;
    static constexpr int TAG_CLOSE = 8;

    static engine::RefPtr<RatePopup> create();
    bool initWithParams();
    std::string getClassName() const override { return "RatePopup"; }

    void onRateHandler();
    void onLaterHandler();

    SpriteButton* getButton(int tag) const;

    RatePopup() = default;
};
