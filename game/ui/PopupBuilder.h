#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

class SpriteButton;
class SpriteToggleButton;
class TextBox;

// The pieces popups are laid out from: nine-slice frames and panels, fitted pictures,
// styled texts and buttons, each placed in a parent at content coordinates.
class PopupBuilder {
  public:
    // A nine-slice of the picture sized w x h; an empty node when the picture is missing.
    static engine::RefPtr<engine::Node> nineSlice(const std::string& path,
                                                  const engine::Rect& insets, float w, float h);
    static engine::Node* addNineSlice(engine::Node* parent, const std::string& path,
                                      const engine::Rect& insets, float w, float h, float x,
                                      float y, int z = 0);
    // A picture, scaled to exactly w x h when both are above 0.
    static engine::Node* addPicture(engine::Node* parent, const std::string& path, float x, float y,
                                    int z = 0, float w = 0.f, float h = 0.f);
    // A centred text box showing the text of `code`.
    static TextBox* addText(engine::Node* parent, int w, int h, const std::string& style,
                            int fontSize, const std::string& code, float x, float y, int z = 0);
    // A nine-slice button with a centred caption.
    static SpriteButton* addTextButton(engine::Node* parent, const std::string& path,
                                       const engine::Rect& insets, float w, float h,
                                       const std::string& style, int fontSize,
                                       const std::string& code, float x, float y,
                                       std::function<void()> onClick, int z = 0);
    // A button of one picture.
    static SpriteButton* addPictureButton(engine::Node* parent, const std::string& path, float x,
                                          float y, std::function<void()> onClick, int z = 0);
    // An on/off switch cut from a sheet of frameWidth x frameHeight frames (frame 1 the "off"
    // look), showing `state`.
    static SpriteToggleButton* addSwitch(engine::Node* parent, const std::string& sheet,
                                         int frameWidth, int frameHeight, bool state, float x,
                                         float y, std::function<void()> onClick, int z = 0);
};
