/*
 * Lays its buttons out in one horizontal row, and disables each of them in turn when
 * buttonSelected is called.
 */
#include "travel/GiftGroup.h"

#include "ui/SelectButton.h"

engine::RefPtr<GiftGroup> GiftGroup::create(int gap) {
    return engine::createWith(&GiftGroup::initWithGap, gap);
}

bool GiftGroup::initWithGap(int gap) {
    return initWithParams(gap, HORIZONTAL, 0);
}

void GiftGroup::buttonSelected() {
    for (const auto& button : getButtonList()) {
        button->setEnabled(false);
    }
}
