#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetkit {

struct TextEntry {
    std::string code;
    std::array<std::string, 8> texts;  // in the order of kLanguages
};

// Every text code the game shows, in the eight languages.
class TextCatalog {
  public:
    static const std::vector<TextEntry>& all();
    // The file each language's texts go to ("ko" is stored as "fonts/kr.json").
    static std::string fileFor(size_t language);
    static std::string json(size_t language);
};

}  // namespace assetkit
