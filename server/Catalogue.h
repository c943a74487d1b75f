#pragma once

#include <string_view>

namespace server {

// The products the game sells, keyed by store product id (the catalogue key without "k_").
struct Product {
    std::string_view id;
    int kind;  // 3 films, 4 gems, 5 hints, 8 one more chance, 0 rewarded video
    int amount;
    int gemPrice;      // gem-paid products only
    int dollarCents;   // store products only
    int secondAmount;  // gems of an offer's second bundle
    int packNumber;    // 1..6 for the six gem packs, else 0
    int offerType;     // 1 first-purchase offer, 2 seasonal offer, else 0
};

class Catalogue {
  public:
    static constexpr int kFilms = 3;
    static constexpr int kGems = 4;
    static constexpr int kHints = 5;
    static constexpr int kOneMoreChance = 8;

    // nullptr for an unknown id.
    static const Product* find(std::string_view productId);
    static bool isStoreProduct(const Product& product) { return product.dollarCents > 0; }
    static bool isGemProduct(const Product& product) { return product.gemPrice > 0; }
    static int gemsGranted(const Product& product) {
        return product.kind == kGems ? product.amount + product.secondAmount : 0;
    }
};

}  // namespace server
