#pragma once

#include <memory>
#include <string>

#include "engine/nodes/DrawableNode.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text drawn from a TTF/OTF file or from the platform's system font (fontconfig), UTF-8,
// with characters the font lacks taken from a font that has them (CJK from the system's
// fonts). Effects: outline (colour, width), shadow (colour, offset, blur). Layout: lines at
// "\n", wrapping at the maximum line width (or the dimensions' width), horizontal and
// vertical alignment inside the dimensions, line height. Overflow SHRINK lowers the font
// size until the text fits the dimensions. The content size is the dimensions when set,
// else the measured text (an outline adds its width on every side); shadows draw outside it.
class Label : public DrawableNode {
  public:
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    struct TTFConfig {
        std::string fontFilePath;
        float fontSize = 12.f;
        int outlineSize = 0;
    };

    static RefPtr<Label> create();
    // Null when neither the file nor any system font can be opened.
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    static RefPtr<Label> createWithTTF(const TTFConfig& config, const std::string& text,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       int maxLineWidth = 0);
    static RefPtr<Label> createWithSystemFont(const std::string& text, const std::string& font,
                                              float fontSize, const Size& dimensions = Size::ZERO,
                                              TextHAlignment hAlign = TextHAlignment::LEFT,
                                              TextVAlignment vAlign = TextVAlignment::TOP);

    bool init() override;
    bool initWithFont(const std::string& text, const std::string& fontOrFile, bool system,
                      float fontSize, const Size& dimensions, TextHAlignment hAlign,
                      TextVAlignment vAlign);

    std::string getClassName() const override { return "Label"; }
    std::string getDisplayText() const override { return _text; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    std::size_t getStringLength() const { return TextLayout::countCharacters(_text); }
    int getStringNumLines() const { return _lineCount; }

    // --- font --------------------------------------------------------------------------
    bool isSystemFont() const { return _font.system; }
    void setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const;
    void setFontFile(const std::string& fontFile);
    void setSystemFontName(const std::string& family);
    const std::string& getSystemFontName() const { return _font.family; }
    const std::string& getFontFile() const { return _font.file; }
    void setSystemFontSize(float size) { setFontSize(size); }
    void setFontSize(float size);
    float getFontSize() const { return static_cast<float>(_fontSize); }
    float getSystemFontSize() const { return getFontSize(); }
    // The size actually used (smaller than the font size after a shrink).
    float getRenderedFontSize() const { return static_cast<float>(_font.size); }

    // --- colour and effects ------------------------------------------------------------
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int width = -1);
    void enableShadow(const Color4B& color = Color4B{0, 0, 0, 255},
                      const Size& offset = Size{2.f, -2.f}, int blurRadius = 0);
    void disableEffect();
    void disableOutline();
    void disableShadow();
    int getOutlineSize() const { return _outline; }
    const Color4B& getEffectColor() const { return _outlineColor; }
    bool isShadowEnabled() const { return _shadow; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlur; }

    // --- layout ------------------------------------------------------------------------
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    void setVerticalAlignment(TextVAlignment a);
    TextVAlignment getVerticalAlignment() const { return _vAlign; }
    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // 0 uses the font's own line spacing.
    void setLineHeight(float height);
    float getLineHeight() const;
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    // The texture the text draws from (made on demand; for most labels a page of the shared
    // atlas) and where its picture lies on it, in pixels from the top-left. Null for empty
    // text.
    Texture2D* getTexture();
    Rect getTextureRect();

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    Label() = default;

  private:
    void relayout();
    TextLayout::Result layoutAt(int size, Size* block) const;
    void updateTexture();

    std::string _text;
    FontDesc _font;  // .size is the rendered size
    int _fontSize = 12;
    Color4B _textColor{255, 255, 255, 255};
    int _outline = 0;
    Color4B _outlineColor{0, 0, 0, 255};
    bool _shadow = false;
    Color4B _shadowColor{0, 0, 0, 255};
    Size _shadowOffset{2.f, -2.f};
    int _shadowBlur = 0;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    Size _dimensions;
    float _maxLineWidth = 0.f;
    float _lineHeight = 0.f;
    Overflow _overflow = Overflow::NONE;

    TextLayout::Result _layout;
    Size _block;
    float _usedLineHeight = 0.f;
    int _lineCount = 0;
    bool _textureDirty = true;
    // The picture: a spot on the shared atlas, or a texture of its own when it is too big.
    std::shared_ptr<TextureAtlas::Slot> _slot;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;    // where the picture sits in node space
    Vec2 _pictureAnchor;  // the anchor in points when the picture was made
};

}  // namespace engine
