#pragma once

#include <string>

// UTF-8 and UTF-16 conversions for hosts whose strings are UTF-16. Malformed input (broken
// sequences, lone surrogates, overlong forms) turns into U+FFFD instead of failing, so text
// from outside can always cross.
class Utf16 {
  public:
    static std::u16string fromUtf8(const std::string& text);
    static std::string toUtf8(const std::u16string& text);
    static std::string toUtf8(const char16_t* text, std::size_t length);
};
