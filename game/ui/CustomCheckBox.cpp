/*
 * Builds a tick box from two nodes supplied by the caller and flips it on taps. The mark's
 * visibility is the only record of the state, so there is no separate flag to keep in step.
 */
#include "ui/CustomCheckBox.h"

#include "ui/SpriteButton.h"

engine::RefPtr<CustomCheckBox> CustomCheckBox::create(engine::Node* background,
                                                      engine::Node* check) {
    return engine::createWith(&CustomCheckBox::initWithParams, background, check);
}

// Fails without either node, as the box takes its size from the background.
bool CustomCheckBox::initWithParams(engine::Node* background, engine::Node* mark) {
    if (!Node::init() || !background || !mark) {
        return false;
    }
    setContentSize(background->getContentSize());
    button = SpriteButton::create(background, true, false, 0, false);
    if (!button) {
        return false;
    }
    button->setClickHandler([this](void*) { toggle(); }, true);
    addChild(button, 0, BACKGROUND_TAG);
    check = mark;
    check->setPosition(0.f, 0.f);
    addChild(check, 1, CHECK_TAG);
    return true;
}

void CustomCheckBox::toggle() {
    check->setVisible(!check->isVisible());
    if (onChange) {
        // The mark has already flipped, so a handler that calls isChecked sees the new state.
        onChange(check->isVisible());
    }
}

void CustomCheckBox::setCheck(bool checked) {
    check->setVisible(checked);
}

bool CustomCheckBox::isChecked() const {
    return check && check->isVisible();
}
