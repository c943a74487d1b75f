#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}
class SpriteButton;

// The captioned nine-slice buttons of the stage popups.
struct StageButton {
    struct Caption {
        std::string style;
        int size = 0;
        std::string code;
        int leftPad = 0;
        int y = 0;
        int rightPad = 0;
    };

    // Adds the button to `parent` at (x, y); `stayEnabled` false makes it a one-shot button.
    static SpriteButton* add(engine::Node* parent, const std::string& path,
                             const engine::Rect& insets, float w, float h, const Caption& caption,
                             float x, float y, std::function<void()> onClick,
                             bool stayEnabled = true, int z = 0);
};
