#pragma once

#include <string>

// One product of the catalogue. Numbers stay 0 unless the catalogue row gives them.
struct PaymentInfo {
    std::string productId;
    std::string key;      // rewritten from the lookup key on every lookup
    int productKind = 0;  // 3 films, 4 gems, 5 hints, 8 one more chance, 0 rewarded video
    int amount = 0;
    int listGem = 0;  // undiscounted gem price; only feeds saleValue
    int gem = 0;
    int won = 0;
    float dollar = 0.f;
    int secondKind = 0;
    int secondAmount = 0;
    int salePercent = 0;
    int saleValue = 0;
};
