/*
 * Breaks UTF-8 text into lines of runs, each run being neighbouring characters drawn with the same
 * font. layout decodes the text, splits it at "\n", gives every character a font, then wraps each
 * paragraph greedily and hands the ranges to makeLine. Widths come from fonts without an outline;
 * outlineFontFor finds the matching outlined face separately. The fonts come from the FontCache of
 * the Graphics singleton, which must therefore exist before layout is called.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Graphics.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"

namespace engine {

namespace {

// U+3000, the ideographic space, counts too, so it is also trimmed at line ends.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Ideographs and kana may break anywhere; Hangul wraps at spaces like Latin.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Parallel arrays: fonts[i] draws chars[i], so both must keep the same length.
struct Glyphs {
    std::u32string chars;
    std::vector<Font*> fonts;
};

Glyphs assignFonts(const std::u32string& chars, Font* primary, int size) {
    Glyphs g;
    g.chars = chars;
    g.fonts.resize(chars.size(), primary);
    FontCache* cache = Graphics::getInstance()->getFontCache();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        // ASCII and spaces stay with the primary font without a glyph lookup, so a space may
        // separate two fallback runs.
        if (c < 0x80 || isSpace(c) || primary->hasGlyph(c)) {
            continue;
        }
        // With no fallback found the character keeps the primary font, so the entries stay
        // non-null.
        if (Font* f = cache->getFallbackFont(c, size, 0)) {
            g.fonts[i] = f;
        }
    }
    return g;
}

// Width of chars[begin, end) in pixels, run by run.
int measureRange(const Glyphs& g, std::size_t begin, std::size_t end) {
    int w = 0;
    std::size_t i = begin;
    while (i < end) {
        std::size_t j = i;
        std::string text;
        // Groups characters exactly as makeLine does, so the width tested during wrapping agrees
        // with the width of the finished line.
        while (j < end && g.fonts[j] == g.fonts[i]) {
            TextLayout::appendUtf8(text, g.chars[j]);
            ++j;
        }
        w += g.fonts[i]->measure(text);
        i = j;
    }
    return w;
}

TextLayout::Line makeLine(const Glyphs& g, std::size_t begin, std::size_t end) {
    // Trailing spaces count neither in the runs nor in the width, which keeps them out of
    // alignment. A range of spaces gives a line with no runs and width 0.
    while (end > begin && isSpace(g.chars[end - 1])) {
        --end;
    }
    TextLayout::Line line;
    std::size_t i = begin;
    int x = 0;
    while (i < end) {
        std::size_t j = i;
        TextLayout::Run run;
        run.font = g.fonts[i];
        while (j < end && g.fonts[j] == g.fonts[i]) {
            TextLayout::appendUtf8(run.text, g.chars[j]);
            ++j;
        }
        // Offsets are relative to the line start: runs 30 and 20 wide get x = 0 and 30, and the
        // line is 50 wide.
        run.x = x;
        run.width = run.font->measure(run.text);
        x += run.width;
        line.runs.push_back(std::move(run));
        i = j;
    }
    line.width = x;
    return line;
}

}  // namespace

// The lead byte gives the length and the top bits, and each following byte adds six more: E4 BD A0
// goes 0x4, 0x13D, 0x4F60. Malformed input yields U+FFFD instead of an error.
std::u32string TextLayout::decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        char32_t c = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 0x6) {
            len = 2;
            c = b & 0x1F;
        } else if ((b >> 4) == 0xE) {
            len = 3;
            c = b & 0x0F;
        } else if ((b >> 3) == 0x1E) {
            len = 4;
            c = b & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Guards the reads of s[i + k] below; a sequence cut off by the end of the string becomes
        // one U+FFFD and ends decoding.
        if (i + len > s.size()) {
            out.push_back(0xFFFD);
            break;
        }
        bool valid = true;
        for (std::size_t k = 1; k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb >> 6) != 0x2) {
                valid = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        // Surrogates and values above U+10FFFF are not characters. Only one byte is skipped, so
        // decoding picks up again at the next one: C3 41 gives U+FFFD and then "A".
        if (!valid || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

// The inverse of decodeUtf8 for one character; U+00E9 becomes C3 A9. The last branch expects at
// most U+10FFFF, which decodeUtf8 guarantees.
void TextLayout::appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

Font* TextLayout::primaryFont(const FontDesc& desc, int outline) {
    FontCache* cache = Graphics::getInstance()->getFontCache();
    Font* font = nullptr;
    if (!desc.system && !desc.file.empty()) {
        font = cache->getFont(desc.file, desc.size, outline);
    }
    if (!font) {
        // A missing file falls back to the platform font rather than showing nothing.
        font = cache->getSystemFont(desc.system ? desc.family : std::string(), desc.size, outline);
    }
    return font;
}

Font* TextLayout::outlineFontFor(const Font* font, const FontDesc& desc, int outline) {
    if (!font || outline <= 0) {
        return nullptr;
    }
    FontCache* cache = Graphics::getInstance()->getFontCache();
    // Fallback faces are looked up by their own path.
    Font* same = cache->getFont(font->getPath(), font->getSize(), outline);
    // Using the same path and size keeps the outline in the shape of the glyphs it surrounds; the
    // primary font is only the second choice.
    if (same) {
        return same;
    }
    return primaryFont(desc, outline);
}

TextLayout::Result TextLayout::layout(const FontDesc& desc, const std::string& utf8,
                                      float wrapWidth) {
    Result r;
    Font* primary = primaryFont(desc, 0);
    if (!primary) {
        return r;
    }
    r.ok = true;
    r.lineSkip = primary->getLineSkip();
    r.ascent = primary->getAscent();
    r.fontHeight = primary->getHeight();
    // The metrics are filled in before this return, so empty text still reports ok and a line
    // height, but has no lines.
    if (utf8.empty()) {
        return r;
    }
    std::u32string all = decodeUtf8(utf8);
    std::size_t start = 0;
    // The <= gives text ending in "\n" its last, empty line: "a\n" has size 2, and the pass with
    // start = 2 adds it.
    while (start <= all.size()) {
        std::size_t nl = all.find(U'\n', start);
        std::size_t stop = nl == std::u32string::npos ? all.size() : nl;
        std::u32string para = all.substr(start, stop - start);
        if (!para.empty() && para.back() == U'\r') {
            para.pop_back();
        }
        Glyphs g = assignFonts(para, primary, desc.size);
        if (wrapWidth <= 0.f || para.empty()) {
            r.lines.push_back(makeLine(g, 0, para.size()));
        } else {
            // Greedy: whole tokens while they fit, characters when one token is too long.
            std::size_t lineBegin = 0;
            std::size_t i = 0;
            // lineBegin is where the open line starts, and everything from there up to i is known
            // to fit. At 10 pixels a character and a width of 50, "abc defgh" accepts "abc "
            // first, then measures 90 and breaks before "defgh".
            while (i < para.size()) {
                std::size_t tokenEnd = i;
                if (breaksAnywhere(para[i])) {
                    tokenEnd = i + 1;
                } else {
                    while (tokenEnd < para.size() && !isSpace(para[tokenEnd]) &&
                           !breaksAnywhere(para[tokenEnd])) {
                        ++tokenEnd;
                    }
                }
                while (tokenEnd < para.size() && isSpace(para[tokenEnd])) {
                    ++tokenEnd;
                }
                // Spaces after a token may hang over the edge without forcing a break, as makeLine
                // trims them anyway.
                std::size_t visibleEnd = tokenEnd;
                while (visibleEnd > i && isSpace(para[visibleEnd - 1])) {
                    --visibleEnd;
                }
                int width = measureRange(g, lineBegin, visibleEnd);
                if (static_cast<float>(width) <= wrapWidth) {
                    i = tokenEnd;
                    continue;
                }
                // i stays put, so the token is measured again alone on the new line; it then
                // either fits or is cut below.
                if (lineBegin < i) {
                    r.lines.push_back(makeLine(g, lineBegin, i));
                    lineBegin = i;
                    continue;
                }
                // A single token wider than the line: cut it by characters.
                std::size_t cut = i + 1;
                // cut starts one past i, so at least one character is taken even if it is too
                // wide; without that the loop would never advance. At 10 pixels each and a width
                // of 35, "abcdefgh" becomes "abc", "def" and "gh".
                while (cut < visibleEnd &&
                       static_cast<float>(measureRange(g, lineBegin, cut + 1)) <= wrapWidth) {
                    ++cut;
                }
                r.lines.push_back(makeLine(g, lineBegin, cut));
                lineBegin = cut;
                i = cut;
                // The next line must not open with the spaces that followed the cut, so lineBegin
                // moves along with i.
                while (i < para.size() && isSpace(para[i])) {
                    ++i;
                    lineBegin = i;
                }
            }
            // Adds the open rest of the paragraph. If a cut used up all of it, lineBegin equals
            // para.size() and no blank line follows.
            if (lineBegin < para.size() || r.lines.empty()) {
                r.lines.push_back(makeLine(g, lineBegin, para.size()));
            }
        }
        // Without this exit npos + 1 would wrap to 0 and start the text over.
        if (nl == std::u32string::npos) {
            break;
        }
        start = nl + 1;
    }
    for (const Line& line : r.lines) {
        r.maxWidth = std::max(r.maxWidth, line.width);
    }
    return r;
}

}  // namespace engine
