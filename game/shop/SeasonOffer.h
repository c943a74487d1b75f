#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "ui/BasePopup.h"

class SpriteButton;
class TextBox;

// What the seasonal offers share: the season's pack for the player's spending tier, its two
// gem bundles, the price button and a countdown that closes the popup when the offer runs
// out. Each season gives its pictures and places.
class SeasonOffer : public BasePopup {
  public:
    static constexpr int TAG_COUNTDOWN = 0;
    static constexpr int TAG_FIRST_BUNDLE = 1;
    static constexpr int TAG_SECOND_BUNDLE = 2;
    static constexpr int TAG_PRICE = 3;
    static constexpr int TAG_CLOSE = 4;
    static constexpr int BUNDLE_PICTURE_TAG = 1;
    static constexpr int BUNDLE_AMOUNT_TAG = 2;

    struct Picture {
        const char* path;
        engine::Vec2 at;
    };
    struct Layout {
        Picture background;
        // Pictures over the background; a null path ends the list.
        Picture extras[3];
        // A title text code, or null for none, with its place.
        const char* titleCode;
        engine::Vec2 titleAt;
        Picture countdownPlate;
        const char* countdownStyle;
        engine::Vec2 countdownAt;
        engine::Vec2 firstBundle;
        engine::Vec2 secondBundle;
        Picture plus;
        engine::Vec2 price;
        Picture close;
        const char* bundlePlate;
    };

    bool initWithLayout(const Layout& layout);
    void onEnter() override;

    void onBuyHandler(const std::string& key);
    void onBuyCallbackHandler();
    engine::RefPtr<engine::Node> getCreateGemContent(int amount);
    void update(float dt);

    TextBox* getCountdown() const;
    SpriteButton* getPriceButton() const;

  private:
    const char* bundlePlate = "";
    bool entered = false;
};
