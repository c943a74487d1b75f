#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scene/Node.h"
#include "ui/TextBox.h"

class BasePopup;
class SpriteButton;

// The player's counters along the top bar: photo with the weekly points, lives, gems and hint
// items, each a button into its screen. The counters follow "update_userinfo".
class UserPanel : public engine::Node {
  public:
    // The one mode every caller uses: all four counters.
    static constexpr int STATE_COUNTERS = 0;
    static constexpr int TAG_PROFILE = 1;
    static constexpr int TAG_LIFE = 2;
    static constexpr int TAG_GEMS = 3;
    static constexpr int TAG_HINTS = 4;
    // Lives are always shown out of this.
    static constexpr int LIFE_SHOWN_MAX = 20;

    static engine::RefPtr<UserPanel> create(int gameState);
    bool initWithParams(int gameState);
    std::string getClassName() const override { return "UserPanel"; }
    void onEnter() override;

    void onProfileHandler();
    void onLifeShopHandler();
    void onShopGoldHandler();
    void onShopItemHandler();
    void onUpdateUserInfo();

    TextBox* getLifeText() const { return lifeText.get(); }
    TextBox* getGemText() const { return gemText.get(); }
    TextBox* getHintText() const { return hintText.get(); }
    TextBox* getScoreText() const { return scoreText.get(); }
    engine::ClippingNode* getPhotoClip() const { return photoClip.get(); }

    static std::string formatLives(int life);
    static std::string formatHints(int hint);

    UserPanel() = default;

  private:
    SpriteButton* addCounter(int tag, float x, void (UserPanel::*handler)());
    void buildProfile(float x);
    void fillPhoto();
    void showShop(engine::RefPtr<BasePopup> popup);

    int state = STATE_COUNTERS;
    int shownGems = 0;
    int shownHints = 0;
    int shownLives = 0;
    int shownAvatar = 0;
    bool listening = false;
    engine::RefPtr<TextBox> lifeText;
    engine::RefPtr<TextBox> gemText;
    engine::RefPtr<TextBox> hintText;
    engine::RefPtr<TextBox> scoreText;
    engine::RefPtr<engine::ClippingNode> photoClip;
};
