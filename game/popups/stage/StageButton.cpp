/*
 * Makes a captioned nine-slice button, connects its click and places it in the parent, or returns
 * null when the button cannot be created.
 */
#include "popups/stage/StageButton.h"

#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"

SpriteButton* StageButton::add(engine::Node* parent, const std::string& path,
                               const engine::Rect& insets, float w, float h, const Caption& caption,
                               float x, float y, std::function<void()> onClick, bool stayEnabled,
                               int z) {
    engine::RefPtr<SpriteButton> button =
        SpriteButton::create(PopupBuilder::nineSlice(path, insets, w, h));
    if (!button) {
        return nullptr;
    }
    button->setTextBox(caption.style, caption.size, caption.code, caption.leftPad, caption.y,
                       caption.rightPad);
    button->setClickHandler(
        [onClick = std::move(onClick)](void*) {
            // An empty function is allowed and makes the click do nothing; calling it would throw.
            if (onClick) {
                onClick();
            }
        },
        stayEnabled);
    button->setPosition(x, y);
    parent->addChild(button, z);
    // The parent keeps the button alive from here on, so the returned pointer is good only while
    // the button stays attached.
    return button;
}
