/*
 * Adds a second picture to the base button's canvas and shows either it or the sheet. The base
 * class still does all touch handling, and it measures the sheet even while that is hidden, so
 * selecting does not change the tappable area.
 */
#include "ui/SelectButton.h"

engine::RefPtr<SelectButton> SelectButton::create(engine::Node* normal, engine::Node* look,
                                                  bool enabled, bool noScale, int layoutKind,
                                                  bool keepColor) {
    return engine::createWith(&SelectButton::initWithSelect, normal, look, enabled, noScale,
                              layoutKind, keepColor);
}

bool SelectButton::initWithSelect(engine::Node* normal, engine::Node* look, bool enabled,
                                  bool withoutScale, int kind, bool keep) {
    if (!SpriteButton::initWithParams(normal, enabled, withoutScale, kind, keep)) {
        return false;
    }
    if (look) {
        selectedLook = look;
        const float h = look->getContentSize().height;
        if (kind == 1) {
            look->setAnchorPoint({0.5f, 1.f});
            look->setPositionY(-h);
        } else if (kind == 2) {
            // A look 40 high has its bottom edge at -20 and so spans -20 to 20.
            look->setAnchorPoint({0.5f, 0.f});
            look->setPositionY(-h / 2.f);
        }
        // Hidden to match isSelected, which starts false.
        look->setVisible(false);
        canvas->addChild(look, 0, SELECTED_LOOK_TAG);
    }
    return true;
}

void SelectButton::selected(bool isOn) {
    isSelected = isOn;
    if (sheet) {
        sheet->setVisible(!isOn);
    }
    if (selectedLook) {
        selectedLook->setVisible(isOn);
    }
}

// The overhang on each side: a look 120 wide over a sheet 100 wide gives 60 - 50 = 10, and a
// narrower look gives a negative gap.
float SelectButton::sheetGap() const {
    if (!selectedLook) {
        return 0.f;
    }
    return selectedLook->getContentSize().width / 2.f - sheetSize().width / 2.f;
}

float SelectButton::width() const {
    if (!selectedLook) {
        return 0.f;
    }
    return isSelected ? selectedLook->getContentSize().width : sheetSize().width;
}

float SelectButton::height() const {
    if (!selectedLook) {
        return 0.f;
    }
    return isSelected ? selectedLook->getContentSize().height : sheetSize().height;
}
