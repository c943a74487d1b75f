#pragma once

#include <span>

namespace assetkit {

// One text code in the eight languages: en, de, fr, es, pt, ko, ja, zh.
struct TextRow {
    const char* code;
    const char* t[8];
};

// The text table, kept in two files to stay readable.
class TextRows {
  public:
    static std::span<const TextRow> buttonsAndMessages();
    static std::span<const TextRow> titlesAndTutorials();
};

}  // namespace assetkit
