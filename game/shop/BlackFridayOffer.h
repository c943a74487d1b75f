/*
 * Declares the season offer variant that brings its own layout and class name.
 */
#pragma once

#include "shop/SeasonOffer.h"

class BlackFridayOffer : public SeasonOffer {
  public:
    static engine::RefPtr<BlackFridayOffer> create();
    bool initWithParams();
    std::string getClassName() const override { return "BlackFridayOffer"; }

    BlackFridayOffer() = default;
};
