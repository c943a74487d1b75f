#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class SpriteButton;

// A tick box: a background button (tag 0) and a check mark above it (tag 1). It is checked
// exactly when the mark shows; a tap on the background flips it and tells onChange.
class CustomCheckBox : public engine::Node {
  public:
    static constexpr int BACKGROUND_TAG = 0;
    static constexpr int CHECK_TAG = 1;

    static engine::RefPtr<CustomCheckBox> create(engine::Node* background, engine::Node* check);
    bool initWithParams(engine::Node* background, engine::Node* check);
    std::string getClassName() const override { return "CustomCheckBox"; }

    // Sets the mark without calling onChange.
    void setCheck(bool checked);
    bool isChecked() const;
    SpriteButton* getButton() const { return button.get(); }

    // Called with the new state after a tap; may be empty.
    std::function<void(bool)> onChange;

    CustomCheckBox() = default;

  private:
    void toggle();

    engine::RefPtr<SpriteButton> button;
    engine::RefPtr<engine::Node> check;
};
