#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class IngameItemCount;
class SpriteButton;

// The hint item: a button with a count badge that asks the stage to reveal one remaining
// difference, or opens the item shop when the player owns no hints.
class IngameItem : public engine::Node {
  public:
    static constexpr int KIND_HINT = 4;
    static constexpr float COOL_DOWN = 2.f;

    static engine::RefPtr<IngameItem> create(int kind);
    bool initWithParams(int kind);
    std::string getClassName() const override { return "IngameItem"; }

    void onEnter() override;
    void onItemClickHandler();
    void onItemRecommend();
    void unItemRecommend();
    void setButtonEnabled(bool enabled);

    bool isFree() const { return free; }
    SpriteButton* getButton() const { return button.get(); }
    IngameItemCount* getBadge() const { return badge.get(); }
    engine::Sprite* getHighlight() const { return highlight.get(); }

    IngameItem() = default;

  private:
    // Where the item shop opens once the shop's popups are in; until then nothing opens.
    void openItemShop();
    void showHintCount();

    int kind = KIND_HINT;
    bool free = false;
    engine::RefPtr<engine::Sprite> highlight;
    engine::RefPtr<SpriteButton> button;
    engine::RefPtr<engine::Sprite> icon;
    engine::RefPtr<IngameItemCount> badge;
};
