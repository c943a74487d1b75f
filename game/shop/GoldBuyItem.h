#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

struct PaymentInfo;
class SpriteButton;

// One gem pack card of the gem shop: amount, picture, badge and the store price button.
// A purchase granted through the card runs its callback.
class GoldBuyItem : public engine::Node {
  public:
    static constexpr float FULL_WIDTH = 194.f;
    static constexpr float COMPACT_WIDTH = 144.f;
    static constexpr float HEIGHT = 317.f;
    static constexpr int TAG_BACKGROUND = 1;
    static constexpr int TAG_AMOUNT = 2;
    static constexpr int TAG_PICTURE = 3;
    static constexpr int TAG_BADGE = 4;
    static constexpr int TAG_PRICE = 5;

    static engine::RefPtr<GoldBuyItem> create(PaymentInfo* entry, bool compact);
    bool initWithParams(PaymentInfo* entry, bool compact);
    std::string getClassName() const override { return "GoldBuyItem"; }

    void setCallback(std::function<void()> fn) { callback = std::move(fn); }
    void onPriceBuyHandler(const std::string& key);
    void onBuyCallbackHandler();

    PaymentInfo* getEntry() const { return entry; }
    SpriteButton* getPriceButton() const;
    // The badge picture of a catalogue key, "" for none.
    static std::string getBadgePicture(const std::string& key);

    GoldBuyItem() = default;

  private:
    PaymentInfo* entry = nullptr;
    std::function<void()> callback;
};
