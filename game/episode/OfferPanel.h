#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class BasePopup;
class SpriteButton;
class TextBox;

// The running special offer's badge in the map's top bar, with the first-purchase offer's
// countdown. It opens the offer's popup and goes when the offer ends.
class OfferPanel : public engine::Node {
  public:
    static constexpr int TAG_BADGE = 1;
    static constexpr int TAG_COUNTDOWN = 2;
    static constexpr float REFRESH_SECONDS = 0.5f;

    static engine::RefPtr<OfferPanel> create();
    bool init() override;
    std::string getClassName() const override { return "OfferPanel"; }
    void onEnter() override;

    void onOfferHander();
    void update(float dt);

    SpriteButton* getBadge() const { return badge.get(); }
    TextBox* getCountdown() const { return countdown.get(); }
    // The popup of an offer type, or null for a type that has none.
    static engine::RefPtr<BasePopup> createOfferPopup(int offerType);

    OfferPanel() = default;

  private:
    void build();
    void removeBadge();

    engine::RefPtr<SpriteButton> badge;
    engine::RefPtr<TextBox> countdown;
    float elapsed = 0.f;
    bool built = false;
};
