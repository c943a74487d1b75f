#pragma once

#include <string>

#include "engine/base/Ref.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

// One opened font face at one size (and outline width, which SDL_ttf bakes into the face).
class Font : public Ref {
  public:
    // Null when the file cannot be opened as a font.
    static RefPtr<Font> open(const std::string& path, int size, int faceIndex, int outline);

    const std::string& getPath() const { return _path; }
    int getSize() const { return _size; }
    int getOutline() const { return _outline; }
    bool hasGlyph(char32_t codepoint) const;
    int getLineSkip() const;
    int getAscent() const;
    int getHeight() const;
    // Advance width of UTF-8 text in pixels.
    int measure(const std::string& utf8) const;
    // Anti-aliased white text on transparent; the caller frees the surface. Null for empty
    // text.
    SDL_Surface* renderWhite(const std::string& utf8) const;

    Font() = default;

  protected:
    ~Font() override;

  private:
    _TTF_Font* _font = nullptr;
    std::string _path;
    int _size = 0;
    int _outline = 0;
};

}  // namespace engine
