/*
 * Builds popup parts by one pattern: create the piece, set it up, position it, add it to the
 * parent and return a raw pointer. The local reference ends with the call, so that pointer is good
 * only while the parent or another owner holds the node. The parent is used unchecked and must not
 * be null. Apart from the nine-slice helpers, which fall back to an empty node, a piece that
 * cannot be made is not added and null is returned.
 */
#include "ui/PopupBuilder.h"

#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"
#include "ui/SpriteAnimation.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteToggleButton.h"
#include "ui/TextBox.h"

engine::RefPtr<engine::Node> PopupBuilder::nineSlice(const std::string& path,
                                                     const engine::Rect& insets, float w, float h) {
    engine::RefPtr<engine::Scale9Sprite> slice = engine::Scale9Sprite::create(path, insets);
    if (!slice) {
        // The empty node keeps the requested size, so layout that reads its content size gets the
        // same numbers without the picture.
        auto empty = engine::Node::create();
        empty->setContentSize({w, h});
        return empty;
    }
    slice->setContentSize({w, h});
    return slice;
}

engine::Node* PopupBuilder::addNineSlice(engine::Node* parent, const std::string& path,
                                         const engine::Rect& insets, float w, float h, float x,
                                         float y, int z) {
    engine::RefPtr<engine::Node> slice = nineSlice(path, insets, w, h);
    slice->setPosition(x, y);
    parent->addChild(slice, z);
    return slice;
}

engine::Node* PopupBuilder::addPicture(engine::Node* parent, const std::string& path, float x,
                                       float y, int z, float w, float h) {
    // getSprite already falls back to the default picture, so a bad path alone does not lead to
    // null.
    engine::RefPtr<engine::Sprite> picture = ImageManager::getSprite(path);
    if (!picture) {
        return nullptr;
    }
    // Both sizes are needed: w 80 with h 0 leaves the picture at its own size.
    if (w > 0.f && h > 0.f) {
        CommonUtil::scaleImage(picture, w, h);
    }
    picture->setPosition(x, y);
    parent->addChild(picture, z);
    return picture;
}

TextBox* PopupBuilder::addText(engine::Node* parent, int w, int h, const std::string& style,
                               int fontSize, const std::string& code, float x, float y, int z) {
    engine::RefPtr<TextBox> text =
        TextBox::create(w, h, style, fontSize, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    if (!text) {
        return nullptr;
    }
    // With an empty code the box is still added and returned, so the caller can set its text
    // later.
    if (!code.empty()) {
        text->setCode(code);
    }
    text->setPosition(x, y);
    parent->addChild(text, z);
    return text;
}

SpriteButton* PopupBuilder::addTextButton(engine::Node* parent, const std::string& path,
                                          const engine::Rect& insets, float w, float h,
                                          const std::string& style, int fontSize,
                                          const std::string& code, float x, float y,
                                          std::function<void()> onClick, int z) {
    // A missing picture does not stop the button here, since nineSlice then passes an empty node
    // of w x h.
    engine::RefPtr<SpriteButton> button = SpriteButton::create(nineSlice(path, insets, w, h));
    if (!button) {
        return nullptr;
    }
    button->setTextBox(style, fontSize, code, 0, 0, 0);
    // The button's void* argument is dropped, and onClick is tested because calling an empty
    // std::function throws.
    button->setClickHandler([onClick = std::move(onClick)](void*) {
        if (onClick) {
            onClick();
        }
    });
    button->setPosition(x, y);
    parent->addChild(button, z);
    return button;
}

SpriteButton* PopupBuilder::addPictureButton(engine::Node* parent, const std::string& path, float x,
                                             float y, std::function<void()> onClick, int z) {
    engine::RefPtr<SpriteButton> button = SpriteButton::create(path);
    if (!button) {
        return nullptr;
    }
    // Wrapped as in addTextButton, so a button without an action can be tapped with no effect.
    button->setClickHandler([onClick = std::move(onClick)](void*) {
        if (onClick) {
            onClick();
        }
    });
    button->setPosition(x, y);
    parent->addChild(button, z);
    return button;
}

SpriteToggleButton* PopupBuilder::addSwitch(engine::Node* parent, const std::string& sheet,
                                            int frameWidth, int frameHeight, bool state, float x,
                                            float y, std::function<void()> onClick, int z) {
    // A switch only changes frames; the frame time never runs.
    constexpr int FRAME_TIME = 70;
    // A sheet that cannot be loaded is replaced by the default picture, passed on with the same
    // frame size.
    engine::RefPtr<SpriteAnimation> frames = SpriteAnimation::create(
        ImageManager::getTexture(sheet), frameWidth, frameHeight, FRAME_TIME, -1, false, false);
    engine::RefPtr<SpriteToggleButton> toggle = SpriteToggleButton::create(frames, state);
    if (!toggle) {
        return nullptr;
    }
    // onClick takes no argument, so the switch's new state is not handed to it.
    toggle->setClickHandler([onClick = std::move(onClick)](void*) {
        if (onClick) {
            onClick();
        }
    });
    toggle->setPosition(x, y);
    parent->addChild(toggle, z);
    return toggle;
}
