#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;
class TextBox;

// The film shop: life packs for gems and a card that grants lives for a rewarded video,
// with the countdown to the next free life. Closes itself when lives are full.
class LifeBuyPopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_CLOSE = 3;
    static constexpr int TAG_COUNTDOWN = 4;
    static constexpr int TAG_GEMS = 5;
    // Cards are tagged from here in catalogue order.
    static constexpr int TAG_FIRST_CARD = 100;
    static constexpr int CARD_BUTTON_TAG = 1;
    static constexpr int AD_TYPE = 1;
    static constexpr int AD_LIVES = 5;
    static constexpr int LIFE_SECONDS = 180;

    static engine::RefPtr<LifeBuyPopup> create(int stage, bool flag);
    bool initWithParams(int stage, bool flag);
    std::string getClassName() const override { return "LifeBuyPopup"; }
    void onEnter() override;

    void onGoldBuyHandler(const std::string& key);
    void onBuyCallbackHandler();
    void onWatchAdHandler();
    void onWatchPlayHandler(bool ok, rapidjson::Document& response);
    void onWatchCallbackHandler(bool rewarded);
    void onRewardCallbackHandler(bool ok, rapidjson::Document& response);
    void onBuyGoldUpdate();
    void update(float dt);

    TextBox* getCountdown() const { return countdown.get(); }
    TextBox* getGemCounter() const { return gemCounter.get(); }
    // The card's button: its gem price, or the watch button of the video card.
    SpriteButton* getCardButton(int index) const;
    const std::string& getAdIdx() const { return adIdx; }
    // "mm:ss" until the next free life, "00:00" once it is due.
    static std::string getCountdownText(int lifeSeconds);

    LifeBuyPopup() = default;

  private:
    void addCards();
    void closeGranted();

    int stage = 0;
    bool flag = false;
    bool entered = false;
    engine::RefPtr<TextBox> countdown;
    engine::RefPtr<TextBox> gemCounter;
    std::string adIdx;
};
