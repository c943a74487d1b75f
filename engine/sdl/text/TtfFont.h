#pragma once

#include <string>

#include "engine/text/Font.h"

struct _TTF_Font;

namespace engine {

// A font face rasterised by SDL_ttf (FreeType underneath), light hinting.
class TtfFont : public Font {
  public:
    // Null when the file cannot be opened as a font.
    static RefPtr<Font> open(const std::string& path, int size, int faceIndex, int outline);

    bool hasGlyph(char32_t codepoint) const override;
    int getLineSkip() const override;
    int getAscent() const override;
    int getHeight() const override;
    int measure(const std::string& utf8) const override;
    Mask renderWhite(const std::string& utf8) const override;

    TtfFont(_TTF_Font* font, const std::string& path, int size, int outline)
        : Font(path, size, outline), _font(font) {}

  protected:
    ~TtfFont() override;

  private:
    _TTF_Font* _font = nullptr;
};

}  // namespace engine
