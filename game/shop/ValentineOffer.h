/*
 * Adds a class name and its own factory and initialiser to the SeasonOffer base.
 */
#pragma once

#include "shop/SeasonOffer.h"

class ValentineOffer : public SeasonOffer {
  public:
    static engine::RefPtr<ValentineOffer> create();
    bool initWithParams();
    std::string getClassName() const override { return "ValentineOffer"; }

    ValentineOffer() = default;
};
