/*
 * Holds the text and style of one run as plain values, which RichText::makeLabel reads when it
 * builds a Label for the run or for a wrapped piece of it. After create the values have only
 * getters, so RichText need not watch its elements for changes.
 */
#pragma once

#include <string>

#include "engine/text/RichElement.h"

namespace engine {

// A styled text run. The font is a TTF/OTF file when the name ends in .ttf, .otf or .ttc,
// otherwise a system font family.
class RichElementText : public RichElement {
  public:
    // Bits combine with |, so outline plus shadow is 32 + 64 = 96. RichText ignores the outline
    // and shadow values of a run whose bit is not set.
    enum Flags : unsigned {
        ITALICS_FLAG = 1u << 0,
        BOLD_FLAG = 1u << 1,
        UNDERLINE_FLAG = 1u << 2,
        STRIKETHROUGH_FLAG = 1u << 3,
        URL_FLAG = 1u << 4,
        OUTLINE_FLAG = 1u << 5,
        SHADOW_FLAG = 1u << 6,
        GLOW_FLAG = 1u << 7,
    };

    static RefPtr<RichElementText> create(
        int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
        const std::string& fontName, float fontSize, unsigned flags = 0,
        const std::string& url = "", const Color3B& outlineColor = Color3B::WHITE,
        int outlineSize = -1, const Color3B& shadowColor = Color3B::BLACK,
        const Size& shadowOffset = Size{2.f, -2.f}, int shadowBlurRadius = 0);

    const std::string& getText() const { return _text; }
    const std::string& getFontName() const { return _fontName; }
    float getFontSize() const { return _fontSize; }
    unsigned getFlags() const { return _flags; }
    const std::string& getUrl() const { return _url; }
    const Color3B& getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineSize; }
    const Color3B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlur; }

    // Public because makeRef constructs the object from outside the class; the text stays empty
    // until create fills it in.
    RichElementText(int tag, const Color3B& color, std::uint8_t opacity)
        : RichElement(Type::TEXT, tag, color, opacity) {}

  private:
    std::string _text;
    std::string _fontName;
    float _fontSize = 12.f;
    unsigned _flags = 0;
    std::string _url;
    Color3B _outlineColor;
    int _outlineSize = -1;
    Color3B _shadowColor;
    Size _shadowOffset;
    int _shadowBlur = 0;
};

}  // namespace engine
