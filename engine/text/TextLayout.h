#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/text/Font.h"

namespace engine {

// Which font a text uses: a TTF/OTF file, or a platform font family.
struct FontDesc {
    std::string file;
    std::string family;
    bool system = false;
    int size = 12;
};

// Splits UTF-8 text into lines (at "\n" and, with a wrap width, between words or between
// CJK characters) and each line into runs of one font: the chosen font, or a fallback for
// characters it lacks. Widths are in pixels without outline.
class TextLayout {
  public:
    struct Run {
        // Held, so the font cache's purge cannot close a face a laid-out label still draws.
        RefPtr<Font> font;
        std::string text;
        int x = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    struct Result {
        std::vector<Line> lines;
        int maxWidth = 0;
        int lineSkip = 0;
        int ascent = 0;
        int fontHeight = 0;
        bool ok = false;  // false when no font could be opened
    };

    // wrapWidth <= 0 means no wrapping.
    static Result layout(const FontDesc& desc, const std::string& utf8, float wrapWidth);
    static Font* primaryFont(const FontDesc& desc, int outline);
    // The same font face, opened with an outline of that width.
    static Font* outlineFontFor(const Font* font, const FontDesc& desc, int outline);

    static std::u32string decodeUtf8(const std::string& utf8);
    static void appendUtf8(std::string& out, char32_t codepoint);
    static std::size_t countCharacters(const std::string& utf8) { return decodeUtf8(utf8).size(); }
};

}  // namespace engine
