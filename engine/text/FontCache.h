#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/text/Font.h"

namespace engine {

// Opened fonts by file, face, size and outline width.
class FontCache {
  public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // A TTF/OTF file (resolved like every asset path). Null when it cannot be opened.
    Font* getFont(const std::string& path, int size, int outline = 0, int faceIndex = 0);
    // The platform font of a family name (fontconfig); an unknown name gives the default.
    Font* getSystemFont(const std::string& family, int size, int outline = 0);
    // A font that has the character, for text the chosen font cannot show; null if none.
    Font* getFallbackFont(char32_t codepoint, int size, int outline);

    void removeUnusedFonts();
    void removeAllFonts() { _fonts.clear(); }

  private:
    Font* openCached(const std::string& file, int faceIndex, int size, int outline);

    std::unordered_map<std::string, RefPtr<Font>> _fonts;
    std::unordered_map<std::string, bool> _failed;
};

}  // namespace engine
