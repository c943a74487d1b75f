#pragma once

#include "ui/SpriteButton.h"

// A button with a second, "selected" look that replaces the sheet while it is selected.
class SelectButton : public SpriteButton {
  public:
    static constexpr int SELECTED_LOOK_TAG = 0;

    // layoutKind 1 hangs the selected look below the button's centre line (anchor 0.5, 1);
    // 2 centres it vertically (anchor 0.5, 0); other values leave it as given.
    static engine::RefPtr<SelectButton> create(engine::Node* normal, engine::Node* selectedLook,
                                               bool enabled = true, bool noScale = false,
                                               int layoutKind = 0, bool keepColor = false);
    bool initWithSelect(engine::Node* normal, engine::Node* selectedLook, bool enabled,
                        bool noScale, int layoutKind, bool keepColor);
    std::string getClassName() const override { return "SelectButton"; }

    virtual void selected(bool isOn);
    bool getIsSelected() const { return isSelected; }
    engine::Node* getSelectedLook() const { return selectedLook.get(); }

    // Half the width difference of the selected look and the sheet; 0 without a look.
    float sheetGap() const;
    // The size of what shows now; 0 without a selected look.
    float width() const;
    float height() const;
    // Refreshes the button's look; nothing here.
    virtual void onUpdate() {}

    SelectButton() = default;

  protected:
    bool isSelected = false;
    engine::RefPtr<engine::Node> selectedLook;
};
