#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/SelectButton.h"

class SpriteAnimation;

// One gift box of a city's landmark gift, holding two or three hints drawn when it is made.
class LandMarkGift : public SelectButton {
  public:
    static constexpr int TAG_ITEM = 30;

    // The two arguments do not affect the gift.
    static engine::RefPtr<LandMarkGift> create(int, int);
    bool initWithParams();
    std::string getClassName() const override { return "LandMarkGift"; }

    // Opens the box and shows what it held; the chosen one glows and rises.
    void openGift(bool chosen);
    engine::RefPtr<engine::Node> getItem(int hints, bool chosen);
    int getHintCount() const { return hintCount; }
    bool isOpen() const { return open; }
    engine::Node* getItemNode() const;

    LandMarkGift() = default;

  private:
    int hintCount = 2;
    bool open = false;
    engine::RefPtr<SpriteAnimation> box;
};
