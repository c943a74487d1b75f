#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class GiftGroup;
class LandMarkGift;
class SpriteButton;
class TextBox;

// A city's landmark gift: three boxes, one chosen, its hints granted by the server. The
// gift counts as taken only once the server has accepted it.
class LandMarkReward : public BasePopup {
  public:
    static constexpr int GIFTS = 3;
    static constexpr char REWARD_SOUND[] = "sound/game/landmark_reward.mp3";

    static engine::RefPtr<LandMarkReward> create(int episode);
    bool initWithParams(int episode);
    std::string getClassName() const override { return "LandMarkReward"; }

    // position 1..3, from the gift group.
    void onChangeHandler(int position);
    void onRequestCompleted(bool ok, rapidjson::Document& answer);

    int getEpisode() const { return episode; }
    GiftGroup* getGiftGroup() const { return giftGroup.get(); }
    LandMarkGift* getGift(int position) const;
    SpriteButton* getOkButton() const { return okButton.get(); }
    TextBox* getMessage() const { return message.get(); }
    int getChosen() const { return chosen; }
    int getChosenHints() const { return chosenHints; }

    LandMarkReward() = default;

  private:
    int episode = 1;
    engine::RefPtr<TextBox> message;
    engine::RefPtr<GiftGroup> giftGroup;
    engine::RefPtr<SpriteButton> okButton;
    int chosen = 0;
    int chosenHints = 0;
};
