#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/ButtonGroup.h"

// The row of a city's three gift boxes.
class GiftGroup : public ButtonGroup {
  public:
    static engine::RefPtr<GiftGroup> create(int gap);
    bool initWithGap(int gap);
    std::string getClassName() const override { return "GiftGroup"; }

    // No box can be chosen any more.
    void buttonSelected();

    GiftGroup() = default;
};
