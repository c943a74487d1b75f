#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "ui/TextAlign.h"

namespace engine {
class Label;
}

// The game's label: one text in a fixed box, drawn in a named style, aligned by a 3 x 3 code
// and only ever shrunk (never wrapped or cut) until it fits. The box is centred on the
// node's position, spanning -W/2..W/2 and -H/2..H/2. It may carry one icon beside the text
// (child tag 0) and switches fonts between Latin and non-Latin texts.
class TextBox : public engine::Node {
  public:
    static constexpr int ICON_TAG = 0;
    static constexpr char PROBE_TEXT[] = "ajghl~!";

    // A font size of 10 or less takes the style's own size.
    static engine::RefPtr<TextBox> create(int width, int height, const std::string& styleCode,
                                          int fontSize, TextAlign align, TextOverFlow overflow, int,
                                          int);
    // An empty 0 x 0 box in the default style.
    static engine::RefPtr<TextBox> create();
    bool initWithParams(int width, int height, const std::string& styleCode, int fontSize,
                        TextAlign align, TextOverFlow overflow, int extraA, int extraB);
    std::string getClassName() const override { return "TextBox"; }

    // The font file a style's font name maps to.
    static std::string getFontFileFor(const std::string& fontName);

    // An empty text keeps the one shown; only the layout runs again.
    void setText(const std::string& text);
    void setCode(const std::string& textCode);
    std::string getText() const;
    void setTextSize(int size);
    // Wraps at maxLineWidth and fits by height. The second argument has no effect.
    void setMultiLine(int maxLineWidth, int);

    void addIcon(engine::Node* icon, int gap, bool iconOnLeft);
    void addLeftIcon(engine::Node* icon, int gap, int y);

    float getTextWidth() const;
    float getTextHeight() const;
    void changeTextColor(const engine::Color4B& color);
    void setStoke(const engine::Color3B& color, float size, int opacityPercent);
    void toGray(bool gray);

    engine::Label* getLabel() const { return label.get(); }
    engine::Node* getContainer() const { return container.get(); }
    engine::Node* getIcon() const { return getChildByTag(ICON_TAG); }
    int getBoxWidth() const { return boxWidth; }
    int getBoxHeight() const { return boxHeight; }
    TextAlign getAlign() const { return align; }
    int getFontSize() const { return fontSize; }
    const std::string& getFontName() const { return fontName; }
    const std::string& getFontFile() const { return fontFile; }
    int getYOffset() const { return yOffset; }
    bool isMultiLine() const { return multiLine; }
    bool isGray() const { return gray; }

    TextBox() = default;

  private:
    int column() const { return static_cast<int>(align) / 3; }
    int row() const { return static_cast<int>(align) % 3; }
    bool makeLabel(bool systemFont);
    void applyEffects();
    void useFontFile(const std::string& file);
    void onTextResize();

    engine::RefPtr<engine::Label> label;
    int boxWidth = 0;
    int boxHeight = 0;
    TextAlign align = ALIGN_CENTER;
    TextOverFlow overflow = OVERFLOW_SHRINK;
    int extraA = 0;
    int extraB = 0;
    int fontSize = 0;
    std::string fontName;
    std::string fontFile;
    engine::Color3B textColor;
    engine::Color3B outlineColor;
    engine::Color3B shadowColor;
    float outlineSize = 0.f;
    float shadowSize = 0.f;
    bool multiLine = false;
    int yOffset = 0;
    int iconGap = 0;
    bool iconOnLeft = true;
    bool gray = false;
    engine::RefPtr<engine::Node> container;
};
