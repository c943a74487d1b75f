#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/BasePopup.h"

class SpriteButton;

// The first-purchase offer: two gem bundles at a discount, bought through the store.
class OfferPopup : public BasePopup {
  public:
    static constexpr int TAG_FIRST_BUNDLE = 1;
    static constexpr int TAG_SECOND_BUNDLE = 2;
    static constexpr int TAG_PLUS = 3;
    static constexpr int TAG_PRICE = 4;
    static constexpr int TAG_SALE_TEXT = 5;
    static constexpr int TAG_CLOSE = 6;
    static constexpr int BUNDLE_AMOUNT_TAG = 1;

    // The argument does not change the offer.
    static engine::RefPtr<OfferPopup> create(int offerType);
    bool initWithParams();
    std::string getClassName() const override { return "OfferPopup"; }

    void onBuyHandler(const std::string& key);
    void onBuyCallbackHandler();
    engine::RefPtr<engine::Node> getCreateGemContent(int amount);

    SpriteButton* getPriceButton() const;

    OfferPopup() = default;
};
