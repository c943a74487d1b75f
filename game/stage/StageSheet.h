#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

// The stage screen's small pictures come from one sheet whose frames are named by their file
// paths, so its panels and rank rows draw from one texture and batch. A picture the sheet
// lacks (or a missing sheet) comes from its own file, as before.
class StageSheet {
  public:
    static constexpr char SHEET[] = "images/stage/stage_ui.plist";

    // Loads the sheet into the sprite-frame cache unless it is there already.
    static void load();
    static engine::RefPtr<engine::Sprite> getSprite(const std::string& path);
    static engine::RefPtr<engine::Scale9Sprite> getScale9Sprite(const std::string& path,
                                                                const engine::Rect& capInsets);
    // Shows path on an existing sprite, keeping its place and size rules.
    static void setPicture(engine::Sprite* sprite, const std::string& path);
};
