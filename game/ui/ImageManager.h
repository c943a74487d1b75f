#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// Textures and sprites with a fallback picture for files that cannot be loaded.
class ImageManager {
  public:
    static constexpr char DEFAULT_IMAGE[] = "images/common/default.png";

    // The cached texture of path, loading it on first use; the default picture when the
    // file cannot be loaded (null only when that one is missing too).
    static engine::Texture2D* getTexture(const std::string& path);
    // A new sprite of getTexture(path); null when there is no texture at all.
    static engine::RefPtr<engine::Sprite> getSprite(const std::string& path);
};
