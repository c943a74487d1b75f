#pragma once

#include <string>

namespace engine {

// Finds font files through fontconfig: the file of a family name (the platform's system
// font), and a font that has a given character (for text the chosen font cannot show).
class FontLocator {
  public:
    struct Match {
        std::string path;
        int faceIndex = 0;
    };
    // The best match for a family; an empty family gives the default sans-serif.
    static Match findFamily(const std::string& family);
    // A font covering the character, preferring `family`; empty path when none does.
    static Match findForCharacter(char32_t codepoint, const std::string& family);
};

}  // namespace engine
