#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;
class TextBox;

// A few bonus gems for a rewarded video, offered from a gift box on a stage marker. The
// server pays the gems once the video was watched; they fly to the gem counter.
class FreeGift : public BasePopup {
  public:
    static constexpr int AD_TYPE = 2;
    static constexpr int TAG_AMOUNT = 1;
    static constexpr int TAG_WATCH = 2;
    static constexpr int TAG_CLOSE = 3;
    static constexpr int TAG_FLYING = 4;
    static constexpr char OPEN_SOUND[] = "sound/game/landmark_reward2.mp3";

    static engine::RefPtr<FreeGift> create();
    bool initWithParams();
    std::string getClassName() const override { return "FreeGift"; }

    // 15 at stage 4; otherwise drawn from a range that shrinks as the player's gems grow.
    static int getGemAmount(int stage, int coin);
    // The range getGemAmount draws from for a player with `coin` gems.
    static std::pair<int, int> getGemRange(int coin);

    void onWatchAdHandler();
    void onWatchPlayHandler(bool ok, rapidjson::Document& response);
    void onWatchCallbackHandler(bool rewarded);
    void onRewardCallbackHandler(bool ok, rapidjson::Document& response);
    void onActionComplete();

    int getAmount() const { return amount; }
    void setAmount(int gems);
    const std::string& getAdIdx() const { return adIdx; }
    SpriteButton* getWatchButton() const { return watchButton.get(); }
    TextBox* getAmountText() const { return amountText.get(); }

    FreeGift() = default;

  private:
    void flyGems();

    int amount = 5;
    std::string adIdx;
    engine::RefPtr<SpriteButton> watchButton;
    engine::RefPtr<TextBox> amountText;
};
