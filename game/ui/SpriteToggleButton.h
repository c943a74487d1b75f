#pragma once

#include "ui/SpriteButton.h"

class SpriteAnimation;

// A two-frame on/off switch: frame 0 or 1 of its sheet shows `state`; a click flips it.
class SpriteToggleButton : public SpriteButton {
  public:
    static engine::RefPtr<SpriteToggleButton> create(SpriteAnimation* animation, bool state);
    bool initWithToggle(SpriteAnimation* animation, bool state);
    std::string getClassName() const override { return "SpriteToggleButton"; }

    void onEnter() override;
    // Shows the frame of the current state.
    void updateDisplay();
    void touchEvent() override;

    bool getState() const { return state; }
    void setState(bool value) { state = value; }

    SpriteToggleButton() = default;

  private:
    bool state = false;
};
