#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class GoldBuyItem;
class SpriteButton;

// The gem shop: a short row of gem packs picked from the player's purchases, or all six,
// switched by the list button. A granted purchase closes it.
class GoldBuyPopup : public BasePopup {
  public:
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_TITLE_PLATE = 2;
    static constexpr int TAG_TITLE = 3;
    static constexpr int TAG_CLOSE = 4;
    static constexpr int TAG_LIST_BUTTON = 5;
    static constexpr int TAG_ITEMS = 6;

    static engine::RefPtr<GoldBuyPopup> create();
    bool initWithParams();
    std::string getClassName() const override { return "GoldBuyPopup"; }

    void onChangeItemList();
    void onUpdateContent();
    void onGlodBuyHandler();

    bool isExpanded() const { return expanded; }
    std::vector<GoldBuyItem*> getItems() const;
    SpriteButton* getListButton() const;
    SpriteButton* getCloseButton() const;

    GoldBuyPopup() = default;

  private:
    engine::RefPtr<engine::Node> frame;
    engine::RefPtr<engine::Node> items;
    engine::RefPtr<SpriteButton> listButton;
    engine::RefPtr<SpriteButton> closeButton;
    bool expanded = false;
};
