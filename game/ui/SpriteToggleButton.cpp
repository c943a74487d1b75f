/*
 * A button whose sheet is an animation used as two still pictures, frame 0 for off and frame 1 for
 * on.
 */
#include "ui/SpriteToggleButton.h"

#include "ui/SpriteAnimation.h"

engine::RefPtr<SpriteToggleButton> SpriteToggleButton::create(SpriteAnimation* animation,
                                                              bool state) {
    return engine::createWith(&SpriteToggleButton::initWithToggle, animation, state);
}

bool SpriteToggleButton::initWithToggle(SpriteAnimation* animation, bool isOn) {
    if (!animation || !SpriteButton::initWithParams(animation, true, false, 0, false)) {
        return false;
    }
    state = isOn;
    updateDisplay();
    return true;
}

void SpriteToggleButton::onEnter() {
    SpriteButton::onEnter();
    updateDisplay();
}

void SpriteToggleButton::updateDisplay() {
    // The cast fails, and nothing changes, once changeTextrue has put in another kind of node.
    if (auto* animation = dynamic_cast<SpriteAnimation*>(sheet.get())) {
        animation->changeFrame(state ? 1 : 0);
    }
}

void SpriteToggleButton::touchEvent() {
    // Flipped before the base call, so the handler already sees the new state.
    state = !state;
    updateDisplay();
    SpriteButton::touchEvent();
}
