/*
 * Declares a SeasonOffer subclass that supplies its own factory, initialiser and class name.
 */
#pragma once

#include "shop/SeasonOffer.h"

class XmasOffer : public SeasonOffer {
  public:
    static engine::RefPtr<XmasOffer> create();
    bool initWithParams();
    std::string getClassName() const override { return "XmasOffer"; }

    XmasOffer() = default;
};
