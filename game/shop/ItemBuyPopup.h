/*
 * Declares the hint shop popup and the tags by which its pieces can be found. Card tags count up
 * from TAG_FIRST_CARD, so the three cards have 100, 101 and 102.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;
class TextBox;

// The hint shop: three hint packs for gems, with their sale badges.
class ItemBuyPopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE = 2;
    static constexpr int TAG_CLOSE = 3;
    static constexpr int TAG_GEMS = 4;
    static constexpr int TAG_FIRST_CARD = 100;
    // These tags are looked up under a card, not under the popup's content, so they may repeat the
    // values of TAG_FRAME, TAG_TITLE and TAG_CLOSE.
    static constexpr int CARD_BUTTON_TAG = 1;
    static constexpr int CARD_SALE_TAG = 2;
    static constexpr int CARD_SALE_TEXT_TAG = 3;

    static engine::RefPtr<ItemBuyPopup> create(int kind);
    bool initWithParams(int kind);
    std::string getClassName() const override { return "ItemBuyPopup"; }
    void onEnter() override;

    void onGoldBuyHandler(const std::string& key);
    void onBuyCallbackHandler();
    void onBuyGoldUpdate();

    int getKind() const { return kind; }
    TextBox* getGemCounter() const { return gemCounter.get(); }
    engine::Node* getCard(int index) const { return getContentByTag(TAG_FIRST_CARD + index); }
    SpriteButton* getCardButton(int index) const;
    // "30%" for a sale value of 6.
    static std::string getSaleText(int saleValue);

    ItemBuyPopup() = default;

  private:
    int kind = 0;
    // Set on the first onEnter, so the cards and the listener are added only once.
    bool entered = false;
    engine::RefPtr<TextBox> gemCounter;
};
