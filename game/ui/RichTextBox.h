#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "text/FontStyle.h"
#include "ui/TextAlign.h"

namespace engine {
class RichText;
}

// A multi-line text box on the engine's rich text: each line of a pushed text becomes one
// coloured, outlined run, with line breaks between them. The runs wrap at the box's width.
class RichTextBox : public engine::Node {
  public:
    static engine::RefPtr<RichTextBox> create(int width, int height, const std::string& styleCode,
                                              int fontSize, TextAlign align, TextOverFlow overflow,
                                              int, int);
    static engine::RefPtr<RichTextBox> create();
    bool initWithParams(int width, int height, const std::string& styleCode, int fontSize,
                        TextAlign align, TextOverFlow overflow, int, int);
    std::string getClassName() const override { return "RichTextBox"; }

    // Appends the text, one run per line ("\n" separated), in the style's font.
    void PushElement(const std::string& text, int fontSize, const engine::Color3B& color);
    // The style's text colour packed as red | green << 8 | blue << 16.
    int getFontColor() const;

    engine::RichText* getRichText() const { return richText.get(); }
    const std::string& getFontName() const { return textStyle.fontname; }
    int getFontSize() const { return textStyle.fontsize; }

    RichTextBox() = default;

  private:
    engine::RefPtr<engine::RichText> richText;
    int boxWidth = 0;
    int boxHeight = 0;
    TextAlign align = ALIGN_CENTER;
    FontStyle textStyle;  // the style the code named, with its size adjustment
};
