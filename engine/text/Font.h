#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// One opened font face at one size and outline width. The rasteriser behind it belongs to
// the platform layer, which installs an opener; without one no font opens and text stays
// empty, so the core builds and runs with no font library at all.
class Font : public Ref {
  public:
    // Coverage of a run of text: one byte a pixel, row 0 at the top.
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

    using Opener = RefPtr<Font> (*)(const std::string& path, int size, int faceIndex, int outline);
    static void setOpener(Opener opener) { s_opener = opener; }

    // Null when the file cannot be opened as a font, or when no rasteriser is installed.
    static RefPtr<Font> open(const std::string& path, int size, int faceIndex, int outline);

    const std::string& getPath() const { return _path; }
    int getSize() const { return _size; }
    int getOutline() const { return _outline; }
    virtual bool hasGlyph(char32_t codepoint) const = 0;
    virtual int getLineSkip() const = 0;
    virtual int getAscent() const = 0;
    virtual int getHeight() const = 0;
    // Advance width of UTF-8 text in pixels.
    virtual int measure(const std::string& utf8) const = 0;
    // Anti-aliased coverage of the text; empty for empty text.
    virtual Mask renderWhite(const std::string& utf8) const = 0;

  protected:
    Font(std::string path, int size, int outline)
        : _path(std::move(path)), _size(size), _outline(outline) {}

  private:
    std::string _path;
    int _size = 0;
    int _outline = 0;

    static Opener s_opener;
};

}  // namespace engine
